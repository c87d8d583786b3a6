#pragma once
// Who may run a data processor by key. Every run a screen or a command asks
// for by key is checked against the access right that guards the key: the
// key's own entry, else the right of the longest family prefix it starts
// with ("Tax.BorangEA." guards every year of the form). A key that nothing
// guards is refused: an unknown report never runs unchecked. A processor
// that only ever runs inside another one (its caller checked the user) is
// marked so and passes; runs one processor makes of another do not come
// here at all.

#include <QtCore/QString>

#include "DataSnap.AccessRight.h"
#include "Errors.h"

class EDataProcessorAccessDenied : public EUserError {
public:
    using EUserError::EUserError;
};

class TDataProcessorRights {
public:
    // Keys and prefixes are compared with their case, as the catalogs do.
    static void Register(const QString& key, const QString& rightID);
    static void RegisterFamily(const QString& prefix, const QString& rightID);
    static void RegisterNested(const QString& key);
    static void UnRegister(const QString& keyOrPrefix);

    // The right that guards the key: its own, else its family's; empty when
    // nothing guards it.
    static QString RightOf(const QString& key);
    static bool IsNested(const QString& key);

    // Whether the session behind the access check may run the key.
    static bool MayRun(const QString& key, const TAccessRight& access);
    // Raises EDataProcessorAccessDenied naming the right as a refusal does
    // ("You have no right to Print Loan Repayment History") unless it may.
    static void Check(const QString& key, const TAccessRight& access);
};
