#pragma once

#include <QProxyStyle>

namespace scribant::ui {

// The application's style with tabs padded as narrowly as the layout's
// platform pads them (6 pixels each side), so that the six tabs, the marked
// code tabs included, fit the tab strip without scroll arrows.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

}  // namespace scribant::ui
