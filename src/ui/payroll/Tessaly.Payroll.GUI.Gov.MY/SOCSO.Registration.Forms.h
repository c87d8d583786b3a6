#pragma once
// SOCSO Borang 2 (the employees who joined in a month, for their
// registration) and Borang 3 (those who left): parameter forms of the
// month and eight selections that rows dragged from the browse grids drop
// into, and data forms listing the employees. The two pairs differ only in
// their captions and columns.

#include "Contrib.Forms.h"
#include "DragDrop.h"

class TDragDropTarget;

class TPF_SOCSORegistration : public TContribMonthPF, public IReportParamForm, public IDropTarget_SetLookupValue {
    Q_OBJECT
public:
    TPF_SOCSORegistration(QWidget* owner, const QString& caption, const QString& yearLabel, const QString& monthLabel, const QString& dropName);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
    // The dropped codes join the selection of the lookup of that component
    // name ("HR_Branch"); a name the form has no lookup of is ignored.
    void SetLookupValue(const QString& lookupName, const QStringList& values) override;
    TDragDropTarget* DropTarget() const { return FDropTarget; }

private:
    TDragDropTarget* FDropTarget;
};

class TPF_SOCSOBorang2 final : public TPF_SOCSORegistration {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSOBorang2(QWidget* owner = nullptr);
};

class TPF_SOCSOBorang3 final : public TPF_SOCSORegistration {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSOBorang3(QWidget* owner = nullptr);
};

class TDF_SOCSOBorang2 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSOBorang2(QWidget* owner = nullptr);
};

class TDF_SOCSOBorang3 final : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSOBorang3(QWidget* owner = nullptr);
};
