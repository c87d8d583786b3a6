#pragma once
// The browse lists of the leave setups: which columns the form set's list
// shows, under which captions, and the default record's row drawn bold.
// One base; each list names its columns.

#include <QtWidgets/QWidget>

#include "Report.FormSet.Screens.h"

struct TLeaveBrowseColumn {
    const char* Field;
    const char* Caption;
    bool Visible;
};

class TBF_LeaveBrowse : public QWidget, public IFormSetBrowseForm {
    Q_OBJECT
public:
    TGridColumns BrowseColumns(const IMemDataSetPtr& rows) override;

protected:
    TBF_LeaveBrowse(QWidget* owner, const char* caption, std::vector<TLeaveBrowseColumn> columns);

private:
    std::vector<TLeaveBrowseColumn> FColumns;
};

class TBF_LeaveType : public TBF_LeaveBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_LeaveType(QWidget* owner = nullptr);
};

class TBF_LeaveGroup : public TBF_LeaveBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_LeaveGroup(QWidget* owner = nullptr);
};

class TBF_Calendar : public TBF_LeaveBrowse {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBF_Calendar(QWidget* owner = nullptr);
};
