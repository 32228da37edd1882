#pragma once
// The wiring editor offscreen on the delivered catalogue and its pictures, over a project whose
// systems are built node by node, with print and menus recorded instead of shown.
#include "controls/ElectricDrawEditor.h"
#include "diagram/Container.h"
#include "model/SystemTestBuilders.h"
#include "support/ScriptedMessageSink.h"
#include "support/window/CatalogueHome.h"

#include <QStringList>

class RecordingWiringEditor : public CElectricDrawEditor {
public:
    QStringList printed;
    QStringList menuTexts;

protected:
    void PrintPicture(const QString& bitmapPath) override { printed << bitmapPath; }
    void ExecMenu(QMenu& menu, QPoint screenPoint) override;
};

// The catalogue with its product index, the translations of a language and the pictures in "bmp/".
class WiringHome : public CatalogueHome {
public:
    explicit WiringHome(const QString& language = QStringLiteral("English"));
};

class WiringFixture {
public:
    explicit WiringFixture(const QString& language = QStringLiteral("English"));
    ~WiringFixture();

    // A system of the project with its outdoor unit and `units` indoor units below a chain of
    // joints, each unit with a row of its own; labelled as given.
    CUnitSystem* AddSystem(int units, const QString& label = QStringLiteral("System0"),
                           const QString& name = QStringLiteral("S1"));
    // The system's indoor-unit nodes in node order.
    static QList<CInUnitMap*> IndoorNodes(const CUnitSystem& system);
    // Every box and wire of the editor's lists is in its drawing.
    bool ListsInDrawing() const;
    // Shows the system as the page does.
    void Show(CUnitSystem* system);

    WiringHome home;
    ScriptedMessageSink sink;
    CProject project;
    CContainer container;
    RecordingWiringEditor editor;
};
