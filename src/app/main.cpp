#include "foundation/HexlonCore.h"
#include "foundation/Language.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lumra");

    // Nothing works without the catalogue: end before any window when it cannot be opened.
    CHexlonCore core;
    SetHexlonCore(&core);
    if (!core.ConnectProductDatabase()) {
        SetHexlonCore(nullptr);
        return 1;
    }
    CLanguage language(&core.m_Connection, QStringLiteral("English"));
    SetLanguageObject(&language);
    language.LoadTranslation();
    core.LoadProductIndex();

    QMainWindow window;
    window.setWindowTitle("Lumra");
    window.resize(1024, 768);
    window.show();
    const int result = app.exec();
    SetLanguageObject(nullptr);
    SetHexlonCore(nullptr);
    return result;
}
