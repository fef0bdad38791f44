#include <QApplication>
#include <QTranslator>

#include "ui/MainWindow.h"
#include "ui/Translation.h"
#include "ui/WindowFont.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.scribant.Scribant"));  // the entry Wayland takes the icon from
    QApplication::setFont(scribant::ui::ScribantFont());  // message boxes and dialogs too
    const std::unique_ptr<QTranslator> translation = scribant::ui::LoadTranslation();
    if (translation) QCoreApplication::installTranslator(translation.get());
    scribant::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
