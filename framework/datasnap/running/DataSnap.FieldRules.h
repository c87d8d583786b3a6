#pragma once
// Dataset rules over single fields and the dates a write may touch: fields
// computed on read and never written, fields exchanged in another form, the
// values that go back to the client, and the acceptable transaction dates.

#include "DataSnap.Rules.h"

// The field "UpdateStatus" (label "Update Status"): a place for screens to
// show what the client did to a row. Every row reads as unmodified (0, the
// value of TUpdateStatus::Unmodified); a row's state while it is edited is
// its dataset's UpdateStatus. The field is never written.
class TDSPRule_UpdateStatus : public TDSPRule_Read, public TDSPRule_Write {
public:
    explicit TDSPRule_UpdateStatus(const QString& id = QString());
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
};

// A Boolean recalculation flag (by default "Dirty"): False on every row
// read, kept by the client while it edits, never written.
class TDSPRule_MakeDirty : public TDSPRule_Read, public TDSPRule_Write {
public:
    explicit TDSPRule_MakeDirty(const QString& id = QString(), const QString& field = QStringLiteral("Dirty"));
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    QString FField;
};

// Display formats of the table's decimal columns: money (at most four
// decimals) by the option "PayrollValueDisplayFormat", finer decimals (rates,
// units) by "RateDisplayFormat". A field that already has a format keeps it.
class TDSPRule_DataFormat_Read : public TDSPRule_Read {
public:
    TDSPRule_DataFormat_Read(const QString& id, const QString& table);
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    QString FTable;
    TFieldDefs FColumns;
};

// A decimal count of hours shown beside itself as a time value: the field
// keeps its decimal and the rows gain "<field>AsTime" (1.5 reads as 01:30),
// a date-time counted from day 0, since a value may pass a day (26 hours read
// as a day and two hours). The time is computed on read and never written:
// what a screen types there reaches the decimal through the business
// object's rules.
class TDSPRule_BcdAsTime : public TDSPRule_Read, public TDSPRule_Write {
public:
    TDSPRule_BcdAsTime(const QString& id, const QString& field);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

    static TDateTime HoursToTime(const TBcd& hours);
    static TBcd TimeToHours(const TDateTime& time, int scale);
    // The time field beside the decimal: its name followed by "AsTime".
    QString TimeField() const { return FField + QStringLiteral("AsTime"); }

private:
    QString FField;
    int FScale = 8;
};

// A position kept as two decimal columns (latitude, longitude) and exchanged
// as one text field, read as "latitude, longitude" (a comma and a blank,
// no trailing zeros: "3.10705, 101.467809", "0, 0"); a text written may
// leave out the blank. An empty text clears both; a text that is no
// coordinate is refused.
class TDSPRule_GeoCoordinate : public TDSPRule_Read, public TDSPRule_Write {
public:
    TDSPRule_GeoCoordinate(const QString& id, const QString& latField, const QString& longField, const QString& field = QStringLiteral("GeoCoordinate"));
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

    // The text of a position ("3.10705, 101.467809"); empty when either
    // part is null.
    static QString Format(const TVariant& lat, const TVariant& lng);
    // False when the text is no coordinate within -90..90 and -180..180.
    static bool Parse(const QString& text, TBcd& lat, TBcd& lng);

private:
    QString FLat, FLong, FField;
};

// Every row's values, those the rules set included, go back to the client.
class TDSPRule_EnablePropogateChanges : public TDSPRule_Write {
public:
    explicit TDSPRule_EnablePropogateChanges(const QString& id = QString());
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
};

// A field the client may give on insert but never change afterwards.
class TDSPRule_ReadOnlyField : public TDSPRule_Write {
public:
    TDSPRule_ReadOnlyField(const QString& id, const QString& field);
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

private:
    QString FField;
};

// Refusal of a date outside the acceptable transaction dates. The code is
// the name of the refusal's message ("rc_..."), by which a client recognises
// the refusal whatever language its text is in.
class EAllowDate : public EUserError {
public:
    explicit EAllowDate(const QString& message, QString code = {})
        : EUserError(message)
        , FCode(std::move(code))
    {
    }
    const QString& Code() const noexcept { return FCode; }

private:
    QString FCode;
};

// The access-right item whose holder may write outside the acceptable dates.
inline constexpr char16_t kAllowDateOverrideRight[] = u"{6668F87C-6FCD-487F-905A-AE6723760AC0}";
// The access-right item that maintains the acceptable ranges themselves.
inline constexpr char16_t kAllowDateMaintainRight[] = u"{5EED324D-6E42-44F1-811C-61152507CA77}";

// The acceptable transaction dates: the ranges of SY_ALLOWDATE (DateFrom to
// DateTo, an empty end open). A company with no range accepts every date. A
// delta that carries the optional parameter "OverrideAllowDate" = True
// accepts every date for that write, but only when the user of the apply
// holds the override right: the parameter comes from the client, and a
// client could otherwise lift the company's limit by itself.
class TDSPRule_AllowDate_Write : public TDSPRule_Write {
public:
    explicit TDSPRule_AllowDate_Write(const QString& id = QString());
    // Whether the date is acceptable for the delta's write; text is kept for
    // the callers' form and not read.
    bool CanAccept(const IDBConnectionPtr& broker, const TDSPDelta& delta, const TDateTime& date, const QString& text = QString()) const;
    // Whether the company's ranges accept the date, for a write that is no
    // module's apply (it carries no override).
    static bool Accepts(const IDBConnectionPtr& broker, const TDateTime& date);
};

// Hands the acceptable ranges to the client with the data (property
// "AllowDate": one "from..to" line per range, ISO dates, an open end empty),
// so a screen can warn before the server refuses.
class TDSPRule_AllowDate_Read : public TDSPRule_Read {
public:
    explicit TDSPRule_AllowDate_Read(const QString& id = QString());
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties) override;

private:
    QString FRanges;
};
