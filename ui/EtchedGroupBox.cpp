/*
 * Paints the box by hand: a darker frame, a lighter copy one pixel down and right for the etched
 * look, then the caption in the gap left by clipping.
 */
#include "ui/EtchedGroupBox.h"

#include <QPainter>
#include <QStyle>

namespace scribant::ui {

namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

void EtchedGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int captionHeight = fontMetrics().height();
    const QRect caption(kCaptionLeft, 0, fontMetrics().horizontalAdvance(title()) + 2, captionHeight);
    if (!title().isEmpty()) painter.setClipRegion(QRegion(rect()).subtracted(caption));  // the line breaks for the caption
    // The copy ends exactly at the widget's edge: at width 480 the first frame covers pixels 0 to
    // 478, the second 1 to 479.
    const QRect frame = rect().adjusted(0, captionHeight / 2, -2, -2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    painter.setClipping(false);
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace scribant::ui
