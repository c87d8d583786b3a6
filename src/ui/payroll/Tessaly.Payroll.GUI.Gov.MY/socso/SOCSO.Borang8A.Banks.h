/*
 * Declares the dialog shared by the SOCSO banks and twelve thin classes over it, one for each bank
 * code in the descriptor table. A bank class adds no behaviour: its constructor passes on the
 * owner and its code, and the code selects the formats and controls. The invokable constructor
 * lets Qt's meta-object system create a dialog from its class alone, with just an owner.
 */
#pragma once
// The banks' write dialogs of SOCSO Borang 8A: one small class per bank over the
// family's dialog, each naming its bank's descriptor (SOCSO.Borang8A.Banks.cpp).

#include "Bank.Write.Dialog.h"
#include "SOCSO8A.h"

// The family's dialog over the descriptor of a bank code.
class TESSALY_LOCAL TSOCSOBankDialog : public TContribBankDialogOf<SOCSO8A::T8A, SOCSO8A::TExport_8ACatalog> {
public:
    // The code must be one that Codes() lists, in the same upper-case spelling; otherwise the
    // constructor raises EKeyNotFound.
    TSOCSOBankDialog(QWidget* owner, const char* code);
    // The descriptor of a bank code; an unknown code raises EKeyNotFound.
    static TBankDescriptor Bank(const QString& code);
    // Codes in the order of the descriptor table, one per bank.
    static QStringList Codes();
};

// The class name ends in the same code it passes on; the classes below keep this pattern.
class TESSALY_LOCAL TWF_SOCSOBorang8A_AFBQMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_AFBQMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "AFBQMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_ARBKMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_ARBKMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "ARBKMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_CIBBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_CIBBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "CIBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_HBMBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_HBMBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "HBMBMY")
    {
    }
};

// Two of this bank's three formats ask for a state code; the third has no extra controls.
class TESSALY_LOCAL TWF_SOCSOBorang8A_HLBBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_HLBBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "HLBBMY")
    {
    }
};

// Both formats of this bank have controls of their own, and some fill the same header fields, such
// as the value date and the debit reference.
class TESSALY_LOCAL TWF_SOCSOBorang8A_MBBEMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_MBBEMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "MBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_MFBBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_MFBBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "MFBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_OCBCMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_OCBCMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "OCBCMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_PBBEMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_PBBEMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "PBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_PHBMMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_PHBMMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "PHBMMY")
    {
    }
};

class TESSALY_LOCAL TWF_SOCSOBorang8A_RHBBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_RHBBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "RHBBMY")
    {
    }
};

// The one code the base constructor tests for, to open the folder picker on a click into the box.
class TESSALY_LOCAL TWF_SOCSOBorang8A_UOVBMY final : public TSOCSOBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOBorang8A_UOVBMY(QWidget* owner = nullptr)
        : TSOCSOBankDialog(owner, "UOVBMY")
    {
    }
};
