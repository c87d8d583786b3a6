#pragma once
// The form of Invotime: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmInvotime final : public TfmAttendanceTerminal {
public:
    explicit TfmInvotime(QWidget* owner = nullptr);
};
