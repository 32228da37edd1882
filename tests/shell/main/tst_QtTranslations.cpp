// Qt's own texts (standard buttons, file dialogs) follow the program's language.
#include "shell/main/QtTranslations.h"

#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>

namespace {
// Builds a new box on each call, so the text comes from the translators installed at that moment.
// The box owns the button, so the text is copied out before both are destroyed.
QString CancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}
} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void standardButtonsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "German" << "Abbrechen";
        QTest::newRow("Russian") << "Russian" << QString::fromUtf8("Отмена");
        QTest::newRow("Chinese") << "Chinese" << QString::fromUtf8("取消");
        QTest::newRow("Portuguese") << "Portuguese" << "Cancelar";
        QTest::newRow("English") << "English" << "Cancel";
    }
    // Installed translators belong to the application and would outlast the row, which is why the
    // row ends by going back to English.
    void standardButtonsFollowTheLanguage()
    {
        QFETCH(QString, language);
        // The German file stands for the whole set; without it the translated rows could not pass,
        // so the test skips.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
            QSKIP("Qt's translations (Debian qt6-translations-l10n) are not installed");
        InstallQtTranslations(language);
        QTEST(CancelText(), "cancel");
        // The file dialogs' texts come with them.
        const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
        // translate returns its source text when no translation applies, so equality is expected
        // for English alone.
        QCOMPARE(lookIn == QStringLiteral("Look in:"), language == QStringLiteral("English"));
        // Back in English every text is Qt's own again.
        InstallQtTranslations(QStringLiteral("English"));
        QCOMPARE(CancelText(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_QtTranslations.moc"
