#pragma once
// One controller row of the catalogue: an individual controller of an indoor unit, a central
// controller or network interface, or a building-management interface, with the project's choice
// of it (selected, quantity) or, for individual controllers, the count of the last recount.
#include <QString>
#include <QtGlobal>

// The kinds of the catalogue's "Kind" column, one list each.
inline constexpr char kKindController[] = "Controller";
inline constexpr char kKindCentral[] = "CCM NetWork";
inline constexpr char kKindBms[] = "BMS System";

struct CControlStyle {
    QString m_szKind;
    QString m_szBmp;          // picture file name in the picture folder
    QString m_szModel;        // the key of every look-up
    qint32 m_nMaxUnitNum = 0;
    qint32 m_nLinkUnitMode = 0;
    qint32 m_bSelect = 0;
    QString m_szControlName;  // English key, shown translated
    QString m_szNotice;       // English key, shown translated
    qint32 m_nNum = 0;        // quantity chosen (central and BMS lists) or counted (controllers)
    qint32 m_bShow = 1;
    qint32 m_bDraw = 0;       // the wiring drawing shows the controller of a unit that has it
};

// The catalogue's flag rules: "ISSHOW"/"ISDRAW" are off only for "NO" in any case (blanks
// count); "bSelect" is off only for exactly "0".
qint32 YesNoFlag(const QString& text);
qint32 SelectFlag(const QString& text);
