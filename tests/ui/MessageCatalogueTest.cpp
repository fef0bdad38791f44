// Every engine message exists in both languages: its English source text and
// a Chinese text, which the window's translation and scribant-gen's own table
// give alike, each with the source text's holes.
#include <gtest/gtest.h>

#include <QString>
#include <QTranslator>
#include <algorithm>

#include "cli/MessageTexts.h"
#include "core/MessageCatalogue.h"
#include "ui/Translation.h"

namespace scribant::testing {
namespace {

// The numbers of a text's holes, sorted: "%2 of %1" gives "12".
std::string Holes(const QString& text)
{
    std::string holes;
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('%') && text[i + 1] >= QLatin1Char('1') && text[i + 1] <= QLatin1Char('9'))
            holes += text[i + 1].toLatin1();
    std::sort(holes.begin(), holes.end());
    return holes;
}

TEST(MessageCatalogue, EveryMessageHasAChineseTextWithTheSourceHolesInBothFrontEnds)
{
    const std::unique_ptr<QTranslator> chinese = ui::LoadTranslation("zh_CN.UTF-8");
    const std::unique_ptr<QTranslator> english = ui::LoadTranslation("en_US.UTF-8");
    ASSERT_TRUE(chinese && english);
    for (size_t i = 0; i < kMessageCount; ++i) {
        const auto id = static_cast<MessageId>(i);
        const QString source = QString::fromUtf8(SourceTextOf(id));
        SCOPED_TRACE(source.toStdString());
        EXPECT_FALSE(source.isEmpty());
        const QString window = chinese->translate(kMessageContext, SourceTextOf(id));
        EXPECT_FALSE(window.isEmpty()) << "no Chinese translation";
        EXPECT_TRUE(window != source || id == MessageId::AsGiven) << "left in English";
        EXPECT_EQ(Holes(window), Holes(source));
        EXPECT_EQ(QString::fromUtf8(cli::ChineseTextOf(id)), window) << "scribant-gen words it otherwise";
        // The English window shows the source text itself.
        EXPECT_TRUE(english->translate(kMessageContext, SourceTextOf(id)).isEmpty());
    }
}

}  // namespace
}  // namespace scribant::testing
