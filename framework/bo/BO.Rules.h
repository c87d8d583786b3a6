#pragma once
#include <functional>
// Ready-made rules of business objects.

#include "BO.h"

// A new detail row takes a field from its master's current row
// (masterName is "Main" for the detail's own master).
class TBO_LinkField_Rule : public TRule_BO {
public:
    TBO_LinkField_Rule(QString masterName, QString detailField, QString masterField);
    void DoNewBO(IBO& bo) override;

private:
    QString FMasterName, FDetailField, FMasterField;
};

// Placed on a master field: a change is copied to the field of the same name
// in every row of the detail, so the rows never keep the old value.
class TValue_LinkField_Rule : public TRule_Value {
public:
    TValue_LinkField_Rule(QString detailName, QString field);
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    QString FDetailName, FField;
};

// A decimal field is kept at a fixed precision and scale (by default the
// 18 digits and 8 decimals of work units, rates and leave days): a value is
// cut to the scale before it is taken; one too large for the precision is
// refused.
class TBO_Rule_BcdField : public TRule_Value {
public:
    explicit TBO_Rule_BcdField(int precision = 18, int scale = 8);
    void DoValidate(IBO& bo, const QString& field, TVariant& value) override;

private:
    int FPrecision, FScale;
};

// Keeps the row's "UpdateStatus" field (an integer a screen shows) in step
// with what was done to the row: set when an insert or an edit is posted.
// Records without the field are left alone.
class TBO_Rule_UpdateStatus : public TRule_BO {
public:
    void DoAfterCancel(IBO& bo) override;
    void DoBeforeEdit(IBO& bo) override;
    void DoBeforePost(IBO& bo) override;

private:
    bool FEditing = false;
};

// Marks a record with changes as changed as a whole before they are sent:
// its "Dirty" flag (a field the server adds on reading and never writes) is
// set on the current row, so the record goes to the server with the changes
// of its details even when none of its own fields changed. Records without
// the field, or without changes, are left alone.
class TBO_SetDirty_Rule : public TRule_BO {
public:
    void DoBeforeApplyUpdates(IBO& bo) override;
};

// Marks a field as holding the name of a user script of a kind ("PR_ROUNDING"
// for net-pay rounding, "PR_OT_PAYRATE" for overtime pay rates), so that a
// screen offers the scripts of that kind for it. It checks nothing itself:
// the script is found when it runs.
class TRuleValue_ScriptName : public TRule_Value {
public:
    explicit TRuleValue_ScriptName(QString kind)
        : FKind(std::move(kind))
    {
    }
    const QString& Kind() const { return FKind; }
    // The script kind a field of the object is marked with (empty: none).
    static QString KindOf(TBO& bo, const QString& field);

private:
    QString FKind;
};

// Keeps a generated script to the one record it was generated for. A
// settings page writes its script's text anew in place when its record's
// settings change, so a generated script (isGenerated: its stamp still
// matches) that a second record came to name (a line copied, a record
// copied, a GUID pasted) would have its rule changed by the first one's
// page. When the field is given such a script and another row of the
// object's rows, or another row of the table (by AutoKey), already names
// it, the field gets a copy of its own: a new script with the same
// description and text, filed under the field's script kind (marked by
// TRuleValue_ScriptName, which must come first). Hand-written and edited
// scripts are shared as they are. The copy is stored at once through the
// store of user scripts, as the settings pages store theirs.
class TBO_Rule_CopyScript : public TRule_Value {
public:
    using TIsGenerated = std::function<bool(const QString& script)>;
    TBO_Rule_CopyScript(QString table, TIsGenerated isGenerated)
        : FTable(std::move(table))
        , FIsGenerated(std::move(isGenerated))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    bool SharedElsewhere(IBO& bo, const QString& field, const QString& guid) const;
    QString FTable;
    TIsGenerated FIsGenerated;
};

// A field a rule writes of its own accord: while it is being written, the
// rules of that field (and of whatever it sets off) see BORuleWriting true
// and hold back, as they would inside an update bracket, whose end would
// post the row (a new record would be kept before the user typed anything).
class TBORuleWrite {
public:
    static void Set(IBO& bo, const QString& field, const TVariant& value);
};
// Inside an update bracket or a rule's own write.
bool BORuleWriting(IBO& bo);

// Keeps a minutes field at the 18 digits and 8 decimals of the quantities it
// stands for.
class TBO_Rule_TimeMinute : public TBO_Rule_BcdField {
public:
    TBO_Rule_TimeMinute()
        : TBO_Rule_BcdField(18, 8)
    {
    }
};

// A quantity in hours and its minutes kept in step: a change of the quantity
// writes the minutes field (hours x 60), a change of the minutes the quantity
// field (minutes / 60). Each writes as a rule's own write, so the paired rule
// on the other field does not feed back.
class TBO_Rule_Bcd2TimeMinute : public TRule_Value {
public:
    explicit TBO_Rule_Bcd2TimeMinute(QString minuteField)
        : FMinuteField(std::move(minuteField))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    QString FMinuteField;
};

class TBO_Rule_TimeMinute2Bcd : public TRule_Value {
public:
    explicit TBO_Rule_TimeMinute2Bcd(QString bcdField)
        : FBcdField(std::move(bcdField))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;

private:
    QString FBcdField;
};

// A time of day (or a length given as one) written into a minutes field: the
// value's whole length in minutes, exactly, at 8 decimals. The minutes' own
// rules then run as for a typed value.
class TBO_Rule_Time2TimeMinute : public TRule_Value {
public:
    explicit TBO_Rule_Time2TimeMinute(QString minuteField)
        : FMinuteField(std::move(minuteField))
    {
    }
    void DoChange(IBO& bo, const QString& field, const TVariant& value) override;
    // The minutes a date-time value stands for (a day is 1440), cut to 18
    // digits and 8 decimals.
    static TBcd MinutesOf(TDateTime value);

private:
    QString FMinuteField;
};
