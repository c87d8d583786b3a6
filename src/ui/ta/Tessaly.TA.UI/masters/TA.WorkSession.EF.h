#pragma once
// The entry form of a work session: its code, description, Active flag and
// colour, the working day (start and end clock times, late-in and early-out
// buffers, three breaks), how attendance is logged and the leave rule. A
// buffer left empty is unlimited; "Set as Unlimited" empties it and shows
// only while the buffer holds a number. A break's reset empties both its
// times. A new session ends work at 17:00. "Site Photo" can be ticked only
// when the company profile names a shared file storage (its Drive page's
// link): without one nothing could keep the photos.
//
// The session's save (its own business object, "TA.WorkSession.UI.BO")
// offers to rebuild the future calendars using it; the rebuild reports each
// employee-year to the progress window.

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <array>

#include "Report.FormSet.Screens.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TLookupEdit;
class TTATimeBox;

class TEF_WorkSession : public QWidget, public IFormSetEntryForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TEF_WorkSession(QWidget* owner = nullptr);

    void BindEditors(TEntryFormBinder& binder) override;
    void SetFormSet(TEntryFormSet& set) override;

    // Empties a buffer ("LateInBuffer", "EarlyOutBuffer").
    void SetUnlimited(const QString& field);
    // Empties break n's start and end (1 to 3).
    void ResetBreak(int n);
    void ChooseColor();
    // Whether the company profile has a shared file storage address.
    bool HasSharedStorage() const { return FHasSharedStorage; }

    static QColor ColorOf(int value);
    static int ValueOf(const QColor& color);

private:
    void ModeChanged(bool entering);
    void RecordChanged();
    void UpdateButtons();
    bool Editing() const;
    IBOPtr Record() const;
    TEntryFormBinder* FBinder = nullptr;
    TEntryFormSet* FSet = nullptr;
    bool FHasSharedStorage = false;
    QColor FDefaultColor;
    QLineEdit* FCode;
    QLineEdit* FDescription;
    QCheckBox* FActive;
    QLineEdit* FColorBox;
    QToolButton* FColorButton;
    TTATimeBox* FWorkStart;
    TTATimeBox* FWorkEnd;
    QLineEdit* FLateIn;
    QLineEdit* FEarlyOut;
    QPushButton* FLateInUnlimited;
    QPushButton* FEarlyOutUnlimited;
    std::array<TTATimeBox*, 3> FBreakStart {};
    std::array<TTATimeBox*, 3> FBreakEnd {};
    std::array<QToolButton*, 3> FBreakReset {};
    QCheckBox* FLogClock;
    QCheckBox* FLogGPS;
    QCheckBox* FLogPhoto;
    TLookupEdit* FLeaveRules;
    QPushButton* FDefault;
};
