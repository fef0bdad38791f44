#include "ui/Controls.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "ui/EtchedGroupBox.h"
#include "ui/SpinEdit.h"

namespace scribant::ui {

namespace {

template <class Control>
Control* Place(Control* control, const char* name, QRect rect)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(rect);
    return control;
}

}  // namespace

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // text at the top left, as the layout draws labels
    // Never narrower than the caption's ink: in a face wider than the layout's
    // the last character would be cut (a pixel of a colon in the Arphic face).
    rect.setWidth(std::max(rect.width(), label->fontMetrics().tightBoundingRect(label->text()).right() + 1));
    return Place(label, name, rect);
}

QLabel* MakeAutoSizeLabel(QWidget* parent, const char* name, const QString& caption, QPoint position)
{
    QLabel* label = MakeLabel(parent, name, caption, QRect(position, QSize()));
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& text, QRect rect)
{
    return Place(new QLineEdit(text, parent), name, rect);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return Place(button, name, rect);
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    return Place(new EtchedGroupBox(caption, parent), name, rect);
}

QRadioButton* MakeCheckedRadio(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    auto* radio = new QRadioButton(caption, parent);
    // Without a group of its own, Qt groups a radio button with every radio
    // button below its parent: a lone one could be unchecked by a click, and
    // one focused would take the others out of the Tab chain.
    auto* group = new QButtonGroup(radio);
    group->addButton(radio);
    radio->setChecked(true);
    return Place(radio, name, rect);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect rect)
{
    return Place(new QCheckBox(caption, parent), name, rect);
}

QFrame* MakeLine(QWidget* parent, const char* name, QRect rect)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return Place(line, name, rect);
}

SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int value, QRect rect)
{
    return Place(new SpinEdit(value, parent), name, rect);
}

}  // namespace scribant::ui
