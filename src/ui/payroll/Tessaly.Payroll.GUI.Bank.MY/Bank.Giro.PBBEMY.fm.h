#pragma once
// The salary-credit dialog of Public Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_PBBEMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_PBBEMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "PBBEMY")
    {
    }
};
