#pragma once
// What an employee's calendar page is made of besides its widgets: the
// model (the year and the employee the page shows) and the controller of
// its grid, which hides work days without a session while its filter is on.

#include <memory>

#include "MVP.h"

class TBOGridModel;

class TCalendarModel : public TMVPModel {
public:
    TCalendarModel(int year, QString code)
        : FYear(year)
        , FCode(std::move(code))
    {
    }
    static std::shared_ptr<TCalendarModel> New(int year, const QString& code) { return std::make_shared<TCalendarModel>(year, code); }
    int GetYear() const { return FYear; }
    const QString& GetCode() const { return FCode; }

private:
    int FYear;
    QString FCode;
};
using TCalendarModelPtr = std::shared_ptr<TCalendarModel>;

class TCalendarModel_Controller {
public:
    static std::shared_ptr<TCalendarModel_Controller> New(TBOGridModel* model);
    // The grid model the filter goes on (the form set makes a new one on a
    // save or a cancel); the filter's state carries over to it.
    void SetModel(TBOGridModel* model);
    TBOGridModel* GetModel() const { return FModel; }
    void Filter(bool on);
    bool Filtered() const { return FOn; }

private:
    void Apply();
    TBOGridModel* FModel = nullptr;
    bool FOn = false;
};
using TCalendarModel_ControllerPtr = std::shared_ptr<TCalendarModel_Controller>;
