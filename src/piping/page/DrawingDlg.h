#pragma once
// Step 7, the piping drawing: the palette strip of pictures to drag into the drawing (a two-way
// joint, an MS box, a four-way distributor and the indoor units still to be drawn) with the zoom
// slider and the popup palette's buttons beside it, the piping editor below and the property
// panel of the selected symbol or pipe at its right. The page shows the current system
// (GetSystemFocus()); its completion check calculates every system.
#include "model/systems/SystemFocus.h"
#include "piping/page/DrawPictureStatic.h"
#include "piping/PipingPageLink.h"
#include "piping/panels/PropertyPanels.h"

#include <QList>
#include <QWidget>

#include <memory>

class CDrawEquipmentEditor;
class CDrawShowDialog;
class CPagesHost;
class CSelectPicsListDlg;
class CSystemCalculation;
class QScrollArea;
class QSlider;
class QToolButton;

class CDrawingDlg : public QWidget,
                    public CPipingPageLink,
                    public CPropertyPanelHost,
                    private CPictureHolder,
                    private CSystemFocusListener {
    Q_OBJECT
public:
    CDrawingDlg(CPagesHost& host, QWidget* parent);
    ~CDrawingDlg() override;

    // The step machine's calls (through CStepPageOf).
    void ApplyLanguageCaptions();
    // The display units changed: RecalculateInProjectUnits.
    void OnUnitsChanged();
    // Every calculated system whose results are in other units than the project's is calculated
    // again without sizing its pipes, its result lines and pictures written in the project's
    // units; the page goes on showing its system, in those units.
    void RecalculateInProjectUnits();
    bool CheckStepComplete() { return CalculateAllSystems() == 1; }
    void OnPageShown();
    void OnPageHidden();
    void OnNextOrPrevious() { HidePopupPalette(); }
    // The step's bar: every button puts the popup palette away; the middle one calculates the
    // current system with its pipes sized, the right one prints its drawing. The window marks
    // the left one.
    void OnSubStepButton(int button);

    // Calculates every system of the project (without sizing) and judges each by this run:
    // 1 when all passed and every system's indoor units are drawn, else 0 after the message.
    int CalculateAllSystems();
    // The calculation the system manager's buttons run: the system becomes current and is
    // calculated with or without sizing; true when it passed.
    bool CalculateSystem(CUnitSystem& system, bool sizePipes);
    // Shows the result window with its top left at the screen point, or hides it when shown.
    void ToggleResultWindow(QPoint topLeft);

    CUnitSystem* CurrentSystem() const;
    CDrawEquipmentEditor& Editor() const { return *m_pEditor; }
    QWidget& Strip() const { return *m_pStrip; }
    QSlider& ZoomSlider() const { return *m_pZoom; }
    QToolButton& PopupButton() const { return *m_pPopupButton; }
    QToolButton& BackButton() const { return *m_pBackButton; }
    CPropertyPanels& Panels() const { return *m_pPanels; }
    // Created on first use.
    CSelectPicsListDlg& Popup();
    CDrawShowDialog& ResultWindow();
    bool HasResultWindow() const { return m_pResult != nullptr; }

    const QList<CDrawPictureStatic*>& GetPalette() const { return m_arPalette; }
    int GetSlotCount() const { return m_nSlotCount; }
    int GetPaletteOffset() const { return m_nPaletteOffset; }
    CDrawPictureStatic* GetDraggedPicture() const { return m_pDragged; }
    // The strip goes back by one entry when it cannot show them all.
    void ScrollBack();
    // Opens the popup palette, or hides it when it is shown.
    void TogglePopupPalette();
    // The popup's rows: the strip starts at that source-list entry.
    void ScrollTo(int sourceIndex);

    // CPipingPageLink
    int GetDraggedType() const override;
    CUnit* GetDraggedUnit() const override;
    void EndDrag() override;
    void MarkDraggedPlaced() override;
    void GiveBackUnit(const CUnit* unit) override;
    void GiveBackAllUnits() override;
    void BuildPalette() override;
    void HidePopupPalette() override;
    void SetActiveStep(int subStep) override;
    void ClearLaterSteps() override;
    void NetworkEdited() override;
    void SelectionChanged(CEntity* entity) override;
    bool RunIndoorUnitPanel(CInUnitMap* node) override;
    void ToggleCalculationResult() override;
    void ToggleSystemManager() override;
    void SetSystemManagerTexts(const QString& quantity, const QString& ratio) override;
    void ShowResultLines(const CUnitSystem& system) override;

    // CPropertyPanelHost
    void PanelApplied(CEquipmentMap* node, bool layout) override;

    // CPictureHolder: the strip's pictures.
    void PicturePressed(CDrawPictureStatic& picture) override;
    void PictureReleased(CDrawPictureStatic& picture, QPoint global) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CurrentSystemChanged(CUnitSystem* system) override;
    void SystemDeleting(CUnitSystem* system) override;

    // The editor shows the system (none: an empty drawing) and the strip its units.
    void ShowSystem(CUnitSystem* system);
    // Without a current system: the project's first, else, drawing directly, a new one named by
    // the user.
    CUnitSystem* SystemToDraw();
    void ApplyZoom();
    void PlaceChildren();
    // The entries the palette offers after its fixed pictures: the series drawn directly, else
    // the room rows whose unit is not drawn yet, each with its source-list index.
    struct Entry {
        CUnit* unit;
        int index;
    };
    QList<Entry> IndoorEntries(bool skipDrawn) const;
    int CountIndoorEntries() const;
    QPoint DefaultResultPosition() const;

    CPagesHost& m_host;
    QWidget* m_pStrip;
    QSlider* m_pZoom;
    QToolButton* m_pPopupButton;
    QToolButton* m_pBackButton;
    CDrawEquipmentEditor* m_pEditor;
    QScrollArea* m_pPanelArea;
    CPropertyPanels* m_pPanels;
    QList<CDrawPictureStatic*> m_arPalette;
    int m_nSlotCount = 0;
    int m_nPaletteOffset = 0;
    CDrawPictureStatic* m_pDragged = nullptr;
    bool m_bDragging = false;
    CSelectPicsListDlg* m_pPopup = nullptr;
    CDrawShowDialog* m_pResult = nullptr;
    std::unique_ptr<CSystemCalculation> m_pCalculation;
    CSystemCalculation* m_pReplacedCalculation = nullptr;
    bool m_bShown = false;
    // Set while the page itself makes systems current.
    bool m_bChoosing = false;
};

// The one page of the program; null while there is none.
CDrawingDlg* GetDrawingPage();
