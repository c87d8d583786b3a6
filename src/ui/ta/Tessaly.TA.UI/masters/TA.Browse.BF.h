#pragma once
// The browse lists of the attendance masters (work sessions, work-OT codes):
// Code with a count, Description, Active; the key and the default flag
// travel hidden, and the default record's row is drawn bold.

#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

class TBF_TAMaster : public QWidget, public IFormSetBrowseForm {
    Q_OBJECT
public:
    TGridColumns BrowseColumns(const IMemDataSetPtr& rows) override;

protected:
    TBF_TAMaster(QWidget* owner, const char* caption);
};

class TBF_WorkSession : public TBF_TAMaster {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_WorkSession(QWidget* owner = nullptr);
};

class TBF_WorkOT : public TBF_TAMaster {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_WorkOT(QWidget* owner = nullptr);
};
