#pragma once
// The leave applications of every employee in a period, one row each, keyed
// in for many employees in one grid: the employee (an active one) and the
// leave type chosen from their lookups, the employee's further fields
// offered beside his code, the minutes typed as hours and minutes, the
// attachments of an application uploaded through the self-service opened
// from the company's cloud share. The main form of the batch application
// grid set. A save of rows on days that are not working days of their
// employees' attendance calendars asks once, listing them all.

#include <QtWidgets/QWidget>

#include "Cloud.Attachment.h"
#include "Report.FormSet.Screens.h"

class TLeave_App_Batch_fm : public QWidget, public IGridFormSetForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLeave_App_Batch_fm(QWidget* owner = nullptr);

    TGridView* FormSetGrid() override { return gv; }
    TGridColumns FormSetColumns() override;
    void SetGridFormSet(TGridFormSet& set) override;
    bool FormSetBeforeSave() override;

    // The attachments of the focused row, in their stored order.
    std::vector<TAttachment> GetAttachments() const;
    const QString& ShareLink() const { return FShareLink; }

private:
    TGridFormSet* FSet = nullptr;
    QString FShareLink;
    TGridView* gv;
};
