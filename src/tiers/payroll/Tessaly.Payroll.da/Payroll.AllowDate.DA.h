#pragma once
// The data item of the acceptable transaction dates (SY_ALLOWDATE).

#include "Payroll.Trans.DA.h"

namespace PayrollTransDA {
class TDI_System_AllowDate final : public TDI_TransTable {
protected:
    QString GetTableName() const override { return QStringLiteral("SY_ALLOWDATE"); }
};
} // namespace PayrollTransDA
