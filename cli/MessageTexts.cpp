/*
 * Words the engine's messages for the terminal, in Chinese from a table built into the program or
 * in the engine's English source text. The table is indexed straight by the numeric value of a
 * MessageId, and a check at compile time keeps its order and length in step with the enumeration.
 * Messages are put together in the code page, so a Chinese text is converted from UTF-8 on the way
 * in and the finished message back to UTF-8 on the way out.
 */
#include "cli/MessageTexts.h"

#include <iterator>

#include "core/CodePage.h"

namespace scribant::cli {

namespace {

// The id serves only the order check; lookups go by position and read just the text, which is
// UTF-8.
struct ChineseText {
    MessageId id;
    const char* text;
};

// In the order of MessageId, which the check below holds to.
constexpr ChineseText kChinese[] = {
    {MessageId::AsGiven, "%1"},
    {MessageId::InternalError, "内部错误：命令已停止"},
    {MessageId::NoConversion, "无法从 %1 转换为 %2"},
    {MessageId::InvalidUtf8, "无效的 UTF-8 文本"},
    {MessageId::CannotOpenFile, "无法打开文件 %1"},
    {MessageId::CannotCreateFile, "无法创建文件 %1"},
    {MessageId::UnableToWriteTo, "无法写入 %1"},
    {MessageId::ValueHoldsLineBreak, "无法写入 %1：%2 的值含有换行"},
    {MessageId::CannotCreateDirectory, "无法创建目录 %1"},

    {MessageId::NotAnIdentifier, "%1“%2”不是有效的 Delphi 标识符"},
    {MessageId::SuffixMakesBadName, "%1“%2”构成的名称“%3”不是有效的 Delphi 标识符"},
    {MessageId::NameIsAlso, "%1“%2”与%3相同"},
    {MessageId::NameOfOtherKind, "%1“%2”是另一类组件的名称"},
    {MessageId::ProjectNameNoun, "项目名"},
    {MessageId::UnitNameNoun, "单元名"},
    {MessageId::FormNameNoun, "窗体名"},
    {MessageId::FormClassNoun, "窗体类名"},
    {MessageId::QueryNameNoun, "查询名"},
    {MessageId::ConnectionNameNoun, "连接名"},
    {MessageId::EditSuffixNoun, "编辑框名后缀"},
    {MessageId::ButtonSuffixNoun, "按钮名后缀"},
    {MessageId::ConnectionSuffixNoun, "连接名后缀"},
    {MessageId::QuerySuffixNoun, "查询名后缀"},
    {MessageId::UsedUnitNoun, "项目引用的单元名"},

    {MessageId::NoColumnSource, "表 %1 没有列的来源"},
    {MessageId::TableHasNoColumns, "表 %1 没有列"},
    {MessageId::KeylessTable, "表 %1 既没有主键，也没有由非空列组成的唯一键：只生成显示和插入方法，不生成修改和删除方法"},

    {MessageId::CodeSaved, "代码保存成功\r\n%1"},
    {MessageId::CannotLoadLibgit2, "无法加载合并和比较文本所用的 %1：%2"},
    {MessageId::NotInLibgit2, "libgit2 中没有 %1"},
    {MessageId::CannotCompare, "无法比较 %1"},

    {MessageId::ConnectionFailed, "连接失败"},
    {MessageId::NotConnected, "未连接数据库"},
    {MessageId::OdbcNotAvailable, "ODBC 不可用"},
    {MessageId::UnknownDatabaseError, "未知的数据库错误"},
    {MessageId::WithSqlState, "%1（SQLSTATE %2）"},
    {MessageId::CannotRead, "无法读取%1：%2"},
    {MessageId::CannotReadFrom, "无法从%2读取%1：%3"},
    {MessageId::ServerVersionNoun, "服务器的版本"},
    {MessageId::DefaultSchemaNoun, "登录的默认架构"},
    {MessageId::TableListNoun, "表的清单"},
    {MessageId::DeclaredTableNamesNoun, "声明的表名"},
    {MessageId::ColumnsOfNoun, "表 %1 的列"},
    {MessageId::DeclaredColumnNamesOfNoun, "表 %1 声明的列名"},
    {MessageId::KeysOfNoun, "表 %1 的键"},
    {MessageId::EveryColumnNoun, "所有表的列"},
    {MessageId::EveryDeclaredColumnNameNoun, "所有表声明的列名"},
    {MessageId::EveryKeyNoun, "所有表的键"},
    {MessageId::SystemTablesNoun, "SQL Server 2000 系统表"},
    {MessageId::CatalogueViewsNoun, "目录视图"},
    {MessageId::NoObjectId, "服务器没有给出表的对象编号，而是“%1”"},

    {MessageId::LinkFileAt, "%1：%2"},
    {MessageId::UnterminatedQuote, "连接中有未结束的带引号的值"},
    {MessageId::LinkNotText, "连接文件既不是 UTF-16 也不是 UTF-8 文本"},
    {MessageId::PropertyWithoutEquals, "连接的一个属性没有“=”"},
    {MessageId::PropertyWithoutName, "连接的一个属性没有名称"},
    {MessageId::TextAfterQuotedValue, "%1 带引号的值后面还有文字"},
    {MessageId::NoOledbHeader, "连接文件不以 [oledb] 开头"},
    {MessageId::NoInitString, "连接文件中没有初始化字符串"},
    {MessageId::EmptyLinkFile, "连接文件是空的"},
    {MessageId::NotSqlServerProvider, "连接的提供程序 %1 不是 SQL Server 的提供程序"},
    {MessageId::NoDataSource, "连接没有指定 Data Source"},
    {MessageId::NoIntegratedSecurity, "此处不能使用 Windows 集成安全性；连接需要用户名和密码"},
};

constexpr bool InIdOrder()
{
    // Compared first, so that the loop can index up to kMessageCount without passing the end of
    // the table.
    if (std::size(kChinese) != kMessageCount) return false;
    for (size_t i = 0; i < kMessageCount; ++i)
        if (static_cast<size_t>(kChinese[i].id) != i) return false;
    return true;
}
// A missing, extra, repeated or swapped entry stops the build. If entries 1 and 2 changed places,
// kChinese[1].id would be 2 and the comparison would fail at i = 1; unchecked, each of the two
// messages would appear with the other's text.
static_assert(InIdOrder(), "every MessageId has its Chinese text, in the order of the enumeration");

}  // namespace

// There is no range check: the id must be a real enumerator. The pointer is to a string literal,
// so it stays valid and must not be freed.
const char* ChineseTextOf(MessageId id) { return kChinese[static_cast<size_t>(id)].text; }

std::string Shown(const Message& message, MessageLanguage language)
{
    // Only English is tested for, so any other language value gets the Chinese table.
    if (language == MessageLanguage::English) return CodePageToUtf8(SourceWording(message));
    // The callback hands over the text in the code page because the message's own values are in it
    // too; mixing in raw UTF-8 would garble the final conversion of the whole line.
    return CodePageToUtf8(Worded(message, [](MessageId id) { return Utf8ToCodePage(ChineseTextOf(id)); }));
}

}  // namespace scribant::cli
