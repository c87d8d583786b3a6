#pragma once
// Refusals of an apply that a client tells apart by their class.

#include "Errors.h"

// A row the apply was to change or delete was changed or deleted by somebody
// else since the client read it: nothing of the apply was written. A client
// says so plainly and keeps the user's edits.
class ERecordChanged : public EUserError {
public:
    ERecordChanged(const QString& message, QString table, QString record)
        : EUserError(message)
        , FTable(std::move(table))
        , FRecord(std::move(record))
    {
    }
    const QString& Table() const noexcept { return FTable; }
    const QString& Record() const noexcept { return FRecord; }

private:
    QString FTable;
    QString FRecord;
};

// A refusal for want of an access right (rc_AccessDenied, naming the right by
// its caption): nothing was read or written.
class EAccessDenied : public EUserError {
public:
    using EUserError::EUserError;
};
