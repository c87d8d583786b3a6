#pragma once
// Code checks: a rule that refuses an inserted row, or an updated row whose
// field changed, when the field holds a code that is not valid. A check keeps
// the codes it found valid for its own lifetime (the module's), so a code is
// looked up once; a derived check says where valid codes come from:
//
// - a fixed list: CreateItems adds every valid code to the known ones;
// - a table (TDSPRule_CheckAnalysisCode_DS): a code is valid when a row of
//   the source table has it as its Code;
// - anything else: ContainsAnalysisCode asks the broker and adds what it
//   found to GetItems().
//
// Codes compare as stored (with their case). An empty value is refused unless
// AllowEmptyString says otherwise; a dataset without the field is not checked.

#include <QtCore/QSet>

#include "DataSnap.Rules.h"

class TDSPRule_CheckAnalysisCode : public TDSPRule_Write {
public:
    TDSPRule_CheckAnalysisCode(const QString& id, const QString& field);
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    const QString& Field() const { return FField; }
    // The codes known to be valid, made by CreateItems on first use.
    QSet<QString>& GetItems();
    // Knows none again, as a check made anew.
    void ForgetFound();

protected:
    virtual void CreateItems(QSet<QString>& items) {}
    // Whether the code is valid: by default, whether it is a known one.
    virtual bool ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code);
    virtual bool AllowEmptyString() const { return false; }

private:
    void Check(const IDBConnectionPtr& broker, const TDSPDelta& delta);
    QString FField;
    QSet<QString> FItems;
    bool FCreated = false;
};

// A check whose valid codes are the Code column of a table.
class TDSPRule_CheckAnalysisCode_DS : public TDSPRule_CheckAnalysisCode {
public:
    TDSPRule_CheckAnalysisCode_DS(const QString& id, const QString& field)
        : TDSPRule(id)
        , TDSPRule_CheckAnalysisCode(id, field)
    {
    }

protected:
    virtual QString GetSourceTable() const = 0;
    bool ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code) override;

private:
    friend class TDSPRule_CheckAnalysisCode_Batch;
};

// The table checks of a record looked up together: a record with a dozen
// code fields would otherwise make a statement per field. Before the first
// row of its dataset is applied, the codes that the rows, and the rows of
// their details, bring for the gathered checks are looked up in one select,
// and each check keeps those found as if it had found them itself. The checks
// still run where they stand, so what is refused, in which order and with
// which message, stays theirs: a code not found is looked up again by its own
// check when its row comes (a rule ahead of it in the same save may have
// written it).
class TDSPRule_CheckAnalysisCode_Batch final : public TDSPRule_Write {
public:
    // id: the dataset whose rows carry the codes (empty: the main one).
    explicit TDSPRule_CheckAnalysisCode_Batch(const QString& id);
    // Every table check of the rules that serves this dataset or one of its
    // details (call once the module's rules are all added).
    void Gather(const IDSPRules& rules);
    int Count() const { return int(FChecks.size()); }
    void DoBeforeApplyUpdates(const IDBConnectionPtr& broker, TDSPDelta& delta) override;

private:
    std::vector<std::shared_ptr<TDSPRule_CheckAnalysisCode_DS>> FChecks;
};
