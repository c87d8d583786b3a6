/*
 * Puts a row filter on the calendar grid's model and takes it off again. Setting a model and
 * switching the filter both end in Apply, which drops the old filter and builds a new one from the
 * current state, so a replaced model is filtered like the one before.
 */
#include "TA.Calendar.MVP.h"

#include "Grid.Model.h"

std::shared_ptr<TCalendarModel_Controller> TCalendarModel_Controller::New(TBOGridModel* model)
{
    auto controller = std::make_shared<TCalendarModel_Controller>();
    controller->SetModel(model);
    return controller;
}

void TCalendarModel_Controller::SetModel(TBOGridModel* model)
{
    FModel = model;
    Apply();
}

void TCalendarModel_Controller::Filter(bool on)
{
    FOn = on;
    Apply();
}

void TCalendarModel_Controller::Apply()
{
    if (!FModel)
        return;
    FModel->SetRowFilter(nullptr);
    const IBOPtr& bo = FModel->BO();
    if (FOn && bo) {
        const IMemDataSetPtr rows = bo->DataStore()->Rows();
        FModel->SetRowFilter([rows](int source) {
            rows->SetRecNo(source);
            const TVariant type = rows->FieldByName(QStringLiteral("DayType"))->AsVariant();
            const TVariant session = rows->FieldByName(QStringLiteral("Session"))->AsVariant();
            // DayType 3 with a null or empty Session is hidden; a null DayType, or any other,
            // stays.
            return !(!type.IsNull() && type.AsInteger() == 3 && (session.IsNull() || session.AsString().isEmpty()));
        });
    }
    FModel->Refresh();
}
