/*
 * Gives a new row its document number when the user has left it blank, taking the next one from a
 * number set.
 */
#include "App.Clock.h"
#include "App.DocNo.h"
#include "DataSnap.Session.h"
#include "Payroll.DSPRule.h"

TDSPRule_DocNo::TDSPRule_DocNo(const QString& id, QString docType, QString numberField, QString setKeyField)
    : TDSPRule(id)
    , TDSPRule_Write(id)
    , FDocType(std::move(docType))
    , FNumberField(std::move(numberField))
    , FSetKeyField(std::move(setKeyField))
{
}

void TDSPRule_DocNo::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    // A number already typed in is kept, and no number is drawn from the set.
    if (!delta.NewValue(FNumberField).AsString().trimmed().isEmpty())
        return;
    int64_t set = 0;
    if (!FSetKeyField.isEmpty() && delta.HasField(FSetKeyField))
        set = delta.NewValue(FSetKeyField).AsInt64();
    // Zero means the row names no set, so the document type's default is used.
    if (set == 0)
        set = TDocNo_NextNo::DefaultSetKey(broker, FDocType);
    if (set == 0)
        throw EUserError(QStringLiteral("No document-number set numbers the document type %1").arg(FDocType));
    TDocNo_NextNo next;
    next.SetDocKey(set);
    // The session's working date goes first; today serves only without a session.
    next.SetDate(delta.Session() ? delta.Session()->WorkingDate() : TAppClock::Today());
    next.SetCommit(true);
    delta.SetNewValue(FNumberField, TVariant(next.Execute(broker)));
    options |= kDSPPropagateChanges;
}
