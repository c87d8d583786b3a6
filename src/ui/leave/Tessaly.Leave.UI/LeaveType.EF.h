#pragma once
// The entry form of a leave type: its code, description, caption, colour
// and flags. The colour is chosen in the colour dialog while the type is
// edited; a type without one shows the box's own colour. The colour is
// kept as the system keeps colours: red in the low byte, then green and
// blue.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

class TEF_LeaveType : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_LeaveType(QWidget* owner = nullptr);

    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    // A stored colour and back.
    static QColor ColorOf(int value);
    static int ValueOf(const QColor& color);

    // What the colour box's button does: the colour dialog, while editing.
    void ChooseColor();

private:
    void ShowColor();
    bool Editing() const;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
    QColor FColor;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QLineEdit* FCaption;
    QLineEdit* FColorBox;
    QToolButton* FColorButton;
    QCheckBox* FActive;
    QCheckBox* FEntitle;
    QCheckBox* FUnpaid;
    QCheckBox* FBF;
    QPushButton* FDefault;
};
