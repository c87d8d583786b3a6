/*
 * Gives each bank's EIS dialog a class of its own, so that it can be created by type, while all
 * behaviour stays in the common base and the descriptor table. The classes differ only in the code
 * they pass up. That code has to match a table entry, since the lookup happens during construction
 * and throws otherwise.
 */
#pragma once
// The banks' write dialogs of EIS Lampiran 1, one small class each over the
// family's dialog, naming its descriptor (EIS.Lampiran1.Banks.cpp); the
// agency's write form is in EIS.Forms.h.

#include "Bank.Write.Dialog.h"
#include "EIS.Lampiran1.h"

// The family's dialog over the descriptor of a bank's code.
class TESSALY_LOCAL TEISBankDialog : public TContribBankDialogOf<EIS_Lampiran1::TLampiran1, EIS_Lampiran1::TExport_Lampiran1Catalog> {
public:
    // The class has neither Q_OBJECT nor an invokable constructor, so Qt's meta-object system can
    // create only the classes derived from it.
    TEISBankDialog(QWidget* owner, const char* code);
    // The descriptor of a code; an unknown code raises EKeyNotFound.
    static TBankDescriptor Bank(const QString& code);
    // Read from the table, not from the classes below: a bank added there is listed here even
    // before it has a class.
    static QStringList Codes();
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_AFBQMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // Q_INVOKABLE lets QMetaObject::newInstance build the dialog from its meta-object, which is
    // why each bank repeats this constructor instead of inheriting one.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_AFBQMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "AFBQMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_ARBKMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // Three formats, all using the one Credit Date asked on the AutoPay page.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_ARBKMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "ARBKMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_CIBBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_CIBBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "CIBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_HBMBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_HBMBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "HBMBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_HLBBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // The State Code asked for Connect BIZ also serves Connect First.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_HLBBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "HLBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_MBBEMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_MBBEMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "MBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_MFBBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_MFBBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "MFBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_OCBCMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // The Tape ID typed here is kept in the header's SeqNo.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_OCBCMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "OCBCMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_PBBEMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // Two formats, text and Excel, neither with controls in the table.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_PBBEMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "PBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_PHBMMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_PHBMMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "PHBMMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_RHBBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_RHBBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "RHBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_UOVBMY final : public TEISBankDialog {
    Q_OBJECT
public:
    // The Batch Number goes to the header's SeqNo, as OCBC's Tape ID does.
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_UOVBMY(QWidget* owner = nullptr)
        : TEISBankDialog(owner, "UOVBMY")
    {
    }
};
