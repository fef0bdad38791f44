/*
 * Loads a link file into a form, lets the user try the values and writes them back on OK. link_
 * holds the link as read and stays unchanged after loading: the test and the save each lay the
 * current field values over it, so neither depends on the other. Field texts cross between Qt
 * strings and code-page bytes in ShowFields and Fields. Failures caught here become label text,
 * the warning for loading and the status for testing and saving.
 */
#include "ui/LinkEditorDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Error.h"
#include "core/FileIo.h"
#include "ui/BusyCursor.h"
#include "ui/EngineTexts.h"
#include "ui/QtText.h"
#include "ui/WindowFont.h"

namespace scribant::ui {

namespace {

const QStringList kProviders = {QStringLiteral("SQLOLEDB.1"), QStringLiteral("SQLNCLI11"), QStringLiteral("MSOLEDBSQL")};

QLineEdit* NamedEdit(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Opens and closes a connection; the failure's reason, or nothing on success.
std::optional<Message> ConnectFailure(const InitString& link, const DatabaseTimeouts& timeouts)
{
    // Failures other than ScribantError are not turned into a result; they pass on to the caller.
    try {
        OpenConnection(link, timeouts);
        return std::nullopt;
    } catch (const ScribantError& e) {
        return e.Said();
    }
}

}  // namespace

LinkEditorDialog::LinkEditorDialog(FilePath linkFilePath, DatabaseTimeouts timeouts, QWidget* parent)
    : QDialog(parent), linkFilePath_(std::move(linkFilePath)), timeouts_(timeouts)
{
    setObjectName(QStringLiteral("LinkEditorDialog"));
    setWindowTitle(tr("数据库连接设置"));
    setFont(ScribantFont());
    setMinimumWidth(360);
    // The widgets must exist first: LoadLink writes to them, and their pointers are null until
    // MakeFields has run.
    MakeFields();
    LoadLink();
}

void LinkEditorDialog::MakeFields()
{
    auto* form = new QFormLayout;
    provider_ = new QComboBox(this);
    provider_->setObjectName(QStringLiteral("cmbProvider"));
    provider_->addItems(kProviders);
    form->addRow(tr("提供程序:"), provider_);
    form->addRow(tr("服务器:"), server_ = NamedEdit("edtServer", this));
    form->addRow(tr("端口或实例:"), portOrInstance_ = NamedEdit("edtPortOrInstance", this));
    form->addRow(tr("数据库:"), database_ = NamedEdit("edtDatabase", this));
    form->addRow(tr("用户名:"), user_ = NamedEdit("edtUser", this));
    form->addRow(tr("密码:"), password_ = NamedEdit("edtPassword", this));
    password_->setEchoMode(QLineEdit::Password);
    savePassword_ = new QCheckBox(tr("保存密码(&W)"), this);
    savePassword_->setObjectName(QStringLiteral("chkSavePassword"));
    form->addRow(QString(), savePassword_);

    auto* test = new QPushButton(tr("测试连接(&T)"), this);
    test->setObjectName(QStringLiteral("btnTestLink"));
    // Push buttons in a dialog are auto-default unless told otherwise; this keeps Enter from
    // pressing the test in place of OK.
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, &LinkEditorDialog::TestConnection);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblLinkStatus"));
    status_->setWordWrap(true);
    warning_ = new QLabel(this);
    warning_->setObjectName(QStringLiteral("lblLinkWarning"));
    warning_->setWordWrap(true);
    warning_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &LinkEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LinkEditorDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(warning_);
    layout->addLayout(form);
    layout->addWidget(test, 0, Qt::AlignLeft);
    layout->addWidget(status_);
    layout->addWidget(buttons);
}

void LinkEditorDialog::LoadLink()
{
    if (PathExists(linkFilePath_)) {
        try {
            // A throw skips the assignment and leaves link_ as constructed, so ShowFields below
            // gets the blank settings that the warning announces.
            link_ = ReadLinkFile(linkFilePath_);
        } catch (const LinkFileError& e) {
            warning_->setText(tr("连接文件无法读取，以下为空白设置，确定后将重写该文件：\n") +
                              Translated(e.Said()));
            warning_->show();
        }
    }
    ShowFields(FieldsFromLink(link_));
}

void LinkEditorDialog::ShowFields(const LinkFields& fields)
{
    const QString provider = FromCodePage(fields.provider);
    // A combo box that is not editable ignores setCurrentText for a text it does not list. A file
    // naming a fourth provider would otherwise show SQLOLEDB.1, the first entry, and OK would
    // write that.
    if (provider_->findText(provider) < 0) provider_->addItem(provider);
    provider_->setCurrentText(provider);
    server_->setText(FromCodePage(fields.server));
    portOrInstance_->setText(FromCodePage(fields.portOrInstance));
    database_->setText(FromCodePage(fields.database));
    user_->setText(FromCodePage(fields.user));
    password_->setText(FromCodePage(fields.password));
    savePassword_->setChecked(fields.savePassword);
}

LinkFields LinkEditorDialog::Fields() const
{
    LinkFields fields;
    fields.provider = ToCodePage(provider_->currentText());
    // Server and port lose their outer spaces, so "sql01 " becomes "sql01"; database, user and
    // password are taken as typed, since a space may belong to them.
    fields.server = ToCodePage(server_->text().trimmed());
    fields.portOrInstance = ToCodePage(portOrInstance_->text().trimmed());
    fields.database = ToCodePage(database_->text());
    fields.user = ToCodePage(user_->text());
    fields.password = ToCodePage(password_->text());
    fields.savePassword = savePassword_->isChecked();
    return fields;
}

void LinkEditorDialog::TestConnection()
{
    status_->setText(tr("正在连接…"));
    std::optional<Message> failure;
    {
        // The block ends the life of busy before the outcome is shown. The link tested is a
        // separate value, so link_ stays as loaded.
        const BusyCursor busy;
        failure = ConnectFailure(LinkWithFields(link_, Fields()), timeouts_);
    }
    status_->setText(failure ? tr("连接失败：") + Translated(*failure) : tr("连接成功"));
}

void LinkEditorDialog::accept()
{
    try {
        // The write comes before the dialog closes: on a ScribantError the reason goes to the
        // status label and the return skips QDialog::accept, leaving the typed values on screen
        // for another try.
        WriteLinkFile(linkFilePath_, StoredLink(link_, Fields()));
    } catch (const ScribantError& e) {
        status_->setText(ErrorBoxMessage(e.Said()));
        return;
    }
    QDialog::accept();
}

}  // namespace scribant::ui
