/*
 * Answers the query for a tab's horizontal space itself and leaves the other metrics to the base
 * style.
 */
#include "ui/CompactTabStyle.h"

namespace scribant::ui {

namespace {

constexpr int kTabPadding = 12;  // both sides together

}  // namespace

int CompactTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace) return kTabPadding;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace scribant::ui
