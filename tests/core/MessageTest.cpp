// A message is its identifier and arguments; its wording fills the holes of
// the text a language gives, nested messages worded in the same language.
#include <gtest/gtest.h>

#include "core/Error.h"
#include "core/Message.h"

namespace scribant {
namespace {

// A language that marks each text, so a test sees which texts were used.
std::string Marked(MessageId id) { return std::string("<") + SourceTextOf(id) + ">"; }

TEST(Message, FillsEachHoleOnceWithItsArgument)
{
    struct Case {
        Message message;
        std::string worded;
    } cases[] = {
        {Message(MessageId::TableHasNoColumns, {"Staff"}), "Table Staff has no columns"},
        // An argument's own "%2" is text, not a hole.
        {Message(MessageId::NoConversion, {"%2", "UTF-8"}), "No conversion from %2 to UTF-8"},
        // Holes in the order the language puts them, not the arguments'.
        {Message(MessageId::CannotReadFrom, {"a", "b", "c"}), "Cannot read a from the b: c"},
        // A hole without its argument stays, so the fault shows.
        {Message(MessageId::NoConversion, {"x"}), "No conversion from x to %2"},
        {Message(MessageId::AsGiven, {"100% done, %9"}), "100% done, %9"},
    };
    for (const Case& c : cases) EXPECT_EQ(SourceWording(c.message), c.worded);
}

TEST(Message, WordsNestedMessagesInTheSameLanguage)
{
    const Message read(MessageId::CannotRead,
                       {Message(MessageId::ColumnsOfNoun, {"Staff"}),
                        Message(MessageId::WithSqlState, {AsGiven("Timeout expired"), "HYT00"})});
    EXPECT_EQ(SourceWording(read), "Cannot read the columns of table Staff: Timeout expired (SQLSTATE HYT00)");
    EXPECT_EQ(Worded(read, Marked), "<Cannot read <the columns of table Staff>: <<Timeout expired> (SQLSTATE HYT00)>>");
}

TEST(Message, ComparesIdentifiersAndArgumentsAlike)
{
    const Message noun(MessageId::ProjectNameNoun);
    EXPECT_EQ(Message(MessageId::NotAnIdentifier, {noun, "a b"}), Message(MessageId::NotAnIdentifier, {noun, "a b"}));
    EXPECT_NE(Message(MessageId::NotAnIdentifier, {noun, "a b"}), Message(MessageId::NotAnIdentifier, {noun, "a c"}));
    // A nested message is not its wording.
    EXPECT_NE(Message(MessageId::AsGiven, {noun}), Message(MessageId::AsGiven, {"project name"}));
}

// An error keeps what it says for the front ends and gives its source
// wording as what(), for logs.
TEST(Message, ErrorsSayTheirMessageAndGiveItsSourceWording)
{
    const ScribantError error(Message(MessageId::TableHasNoColumns, {"Staff"}));
    EXPECT_EQ(error.Said(), Message(MessageId::TableHasNoColumns, {"Staff"}));
    EXPECT_STREQ(error.what(), "Table Staff has no columns");
}

}  // namespace
}  // namespace scribant
