#pragma once
// The business-object interfaces of the leave records: leave types, leave
// groups and their per-type lines, holiday calendars and their days, the
// balance and entitlement rows, and the leave applications (one employee's,
// or a batch of several employees'). Getters first, then setters, in one
// property order. Each interface carries its identity (IID).

#include <map>

#include "BO.h"
#include "Leave.BO.h"

// A leave type (LV_TYPE).
class IBO_LV_Type : public virtual IBO {
public:
    static constexpr const char* IID = "{15F3DAB3-7BE1-4145-ACCA-D530B512F0F5}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCaption() = 0;
    virtual QString GetCode() = 0;
    virtual int32_t GetColor() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsBF() = 0;
    virtual bool GetIsDefault() = 0;
    virtual bool GetIsEntitle() = 0;
    virtual bool GetIsUnpaid() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCaption(const QString& value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetColor(int32_t value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsBF(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
    virtual void SetIsEntitle(bool value) = 0;
    virtual void SetIsUnpaid(bool value) = 0;
};
using IBO_LV_TypePtr = std::shared_ptr<IBO_LV_Type>;

// A leave group (LV_GROUP); its leave types are the detail
// "LeaveGroupDetail".
class IBO_LV_Group : public virtual IBO {
public:
    static constexpr const char* IID = "{F4BC0417-C9A2-4F00-B7BC-F0BBB9A22F10}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_LV_GroupPtr = std::shared_ptr<IBO_LV_Group>;

// One leave type of a group (LV_GROUP_DTL) with its four scripts, each named
// by the GUID of a user script in braced text form.
class IBO_LV_Group_Detail : public virtual IBO {
public:
    static constexpr const char* IID = "{E8A757C7-07C0-4108-9DF0-9E36F002328E}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetGetEntitlePolicy() = 0;
    virtual QString GetLeaveType() = 0;
    virtual QString GetCalcEntitle() = 0;
    virtual QString GetCalcAmount() = 0;
    virtual QString GetCalcBF() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetGetEntitlePolicy(const QString& value) = 0;
    virtual void SetLeaveType(const QString& value) = 0;
    virtual void SetCalcEntitle(const QString& value) = 0;
    virtual void SetCalcAmount(const QString& value) = 0;
    virtual void SetCalcBF(const QString& value) = 0;
};
using IBO_LV_Group_DetailPtr = std::shared_ptr<IBO_LV_Group_Detail>;

// A holiday calendar (LV_CALENDAR); its days are the detail "CalendarDays".
class IBO_LV_Calendar : public virtual IBO {
public:
    static constexpr const char* IID = "{A70E472A-3609-453E-8138-C6A3E57574DF}";
    virtual int64_t GetAutoKey() = 0;
    virtual QString GetCode() = 0;
    virtual QString GetDescription() = 0;
    virtual bool GetIsActive() = 0;
    virtual bool GetIsDefault() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetIsActive(bool value) = 0;
    virtual void SetIsDefault(bool value) = 0;
};
using IBO_LV_CalendarPtr = std::shared_ptr<IBO_LV_Calendar>;

// One day of a calendar (LV_CALENDAR_DAYS); DayType is a day kind of the
// attendance calendar (2 a public holiday).
class IBO_LV_Calendar_Days : public virtual IBO {
public:
    static constexpr const char* IID = "{19C176F9-DBCE-42FD-B8C2-DFE07A4AC5AB}";
    virtual int64_t GetAutoKey() = 0;
    virtual TDateTime GetCalDay() = 0;
    virtual QString GetCode() = 0;
    virtual int32_t GetDayType() = 0;
    virtual QString GetDescription() = 0;
    virtual void SetAutoKey(int64_t value) = 0;
    virtual void SetCalDay(TDateTime value) = 0;
    virtual void SetCode(const QString& value) = 0;
    virtual void SetDayType(int32_t value) = 0;
    virtual void SetDescription(const QString& value) = 0;
};
using IBO_LV_Calendar_DaysPtr = std::shared_ptr<IBO_LV_Calendar_Days>;

// One leave type's balance of an employee's year: entitled, brought forward
// and taken days, and what remains.
class IBO_LV_Balance : public virtual IBO {
public:
    static constexpr const char* IID = "{DAC7B296-B30E-4B03-948F-3F8ACE2E110D}";
    virtual Currency GetBalance() = 0;
    virtual Currency GetBF() = 0;
    virtual Currency GetEntitle() = 0;
    virtual QString GetLeaveType() = 0;
    virtual Currency GetTaken() = 0;
    virtual void SetBalance(Currency value) = 0;
    virtual void SetBF(Currency value) = 0;
    virtual void SetEntitle(Currency value) = 0;
    virtual void SetLeaveType(const QString& value) = 0;
    virtual void SetTaken(Currency value) = 0;
};
using IBO_LV_BalancePtr = std::shared_ptr<IBO_LV_Balance>;

// The entitlement rows (a marker: the grid reads them by field name).
class IBO_LV_Entitle : public virtual IBO {
public:
    static constexpr const char* IID = "{1E6349D8-DE91-446A-8010-A41A9E43DB21}";
};
using IBO_LV_EntitlePtr = std::shared_ptr<IBO_LV_Entitle>;

// The deletion of one year's entitlements (a marker).
class IBO_Delete_LeaveEntitle : public virtual IBO {
public:
    static constexpr const char* IID = "{A35D547F-AB2A-4BE5-B642-1FF009A3F4EB}";
};
using IBO_Delete_LeaveEntitlePtr = std::shared_ptr<IBO_Delete_LeaveEntitle>;

// What a single and a batch leave application share: one row of LV_APP.
// CalcLeaveDay and CalcTimeMinute switch the conversion between days and
// minutes on and off, so each direction can write the other without echo.
class IBO_LV_App_Common : public virtual IBO {
public:
    static constexpr const char* IID = "{50C10B5C-4997-497A-8592-48CB6B9247D4}";
    virtual QByteArray GetAttachments() = 0;
    virtual bool GetCalcLeaveDay() = 0;
    virtual bool GetCalcTimeMinute() = 0;
    virtual QString GetDescription() = 0;
    virtual int64_t GetDocKey() = 0;
    virtual TDateTime GetLeaveDate() = 0;
    virtual TBcd GetLeaveDay() = 0;
    virtual QString GetLeaveType() = 0;
    virtual TDateTime GetPostDate() = 0;
    virtual int64_t GetSourceKey() = 0;
    virtual TBcd GetTimeInMinute() = 0;
    virtual void SetAttachments(const QByteArray& value) = 0;
    virtual void SetCalcLeaveDay(bool value) = 0;
    virtual void SetCalcTimeMinute(bool value) = 0;
    virtual void SetDescription(const QString& value) = 0;
    virtual void SetDocKey(int64_t value) = 0;
    virtual void SetLeaveDate(TDateTime value) = 0;
    virtual void SetLeaveDay(const TBcd& value) = 0;
    virtual void SetLeaveType(const QString& value) = 0;
    virtual void SetPostDate(TDateTime value) = 0;
    virtual void SetSourceKey(int64_t value) = 0;
    virtual void SetTimeInMinute(const TBcd& value) = 0;
};
using IBO_LV_App_CommonPtr = std::shared_ptr<IBO_LV_App_Common>;

// The days of an employee's leave application by text key.
using TLeaveAppItems = std::map<QString, ILeaveAppPtr>;

// One employee's leave applications, with the days as they are (Items) and
// as they were read (OldItems).
class IBO_LV_App : public virtual IBO_LV_App_Common {
public:
    static constexpr const char* IID = "{7CCEDA4A-AA80-450D-B5BF-242C2E56D82E}";
    virtual void Calculate() = 0;
    virtual void ClearItems() = 0;
    virtual bool GetAutoPost() = 0;
    virtual QString GetGUID() = 0;
    virtual TLeaveAppItems& GetItems() = 0;
    virtual TLeaveAppItems& GetOldItems() = 0;
    virtual void ResetItems() = 0;
    virtual void ResetOldItems() = 0;
    virtual void Revert() = 0;
    virtual void SetAutoPost(bool value) = 0;
    virtual void SetGUID(const QString& value) = 0;
};
using IBO_LV_AppPtr = std::shared_ptr<IBO_LV_App>;

// Leave applications of several employees: each row names its employee.
class IBO_LV_App_Batch : public virtual IBO_LV_App_Common {
public:
    static constexpr const char* IID = "{04F1931A-A6F3-4106-8053-922A60F73E64}";
    virtual QString GetCode() = 0;
    virtual void SetCode(const QString& value) = 0;
};
using IBO_LV_App_BatchPtr = std::shared_ptr<IBO_LV_App_Batch>;

// The application of the entry screen: whether exceeding the monthly limit
// is asked about rather than refused; and, for a range of days picked at
// once, before each of its days how many follow it: the answer given for
// one day over the limit is the answer for those that follow. A negative
// count ends the range and forgets the answer.
class IBO_LV_App_GUI : public virtual IBO_LV_App {
public:
    static constexpr const char* IID = "{4DFA2EEC-FBE5-4DD7-82B9-8B21BFC10FEE}";
    virtual void SetPromptExceedLimit(bool value) = 0;
    virtual void HoldLimitAnswer(int following) = 0;
};
using IBO_LV_App_GUIPtr = std::shared_ptr<IBO_LV_App_GUI>;
