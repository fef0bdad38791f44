#include "ui/WindowFont.h"

#include <QStringList>

namespace scribant::ui {

QFont ScribantFont()
{
    QFont font;
    // "宋体" and "SimSun" where the Windows fonts are installed, else the Arphic Song face.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(12);
    return font;
}

}  // namespace scribant::ui
