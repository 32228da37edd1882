#pragma once
// What a picture control asks of the pop-up that holds it.
#include <QString>

class CPictureStatic;

// The indoor-unit type pop-up: a press marks one picture, the release applies it.
class CPicListOwner {
public:
    virtual ~CPicListOwner() = default;
    virtual void ClearSelection() = 0;
    virtual void SetSelectedPicture(CPictureStatic* picture) = 0;
    virtual void ApplySelection() = 0;
    // The product name (untranslated) of the index entry behind the picture.
    virtual QString GetProductName(int index) const = 0;
};

// The controller pop-up: a press hides it, the release reports the pick.
class CControlPicListOwner {
public:
    virtual ~CControlPicListOwner() = default;
    virtual void HidePopup() = 0;
    virtual void OnPictureClicked(CPictureStatic* picture) = 0;
    // The catalogue description (untranslated) of the controller behind the picture.
    virtual QString GetDescriptionText(int index) const = 0;
};
