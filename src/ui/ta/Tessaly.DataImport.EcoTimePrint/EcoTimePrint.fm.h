#pragma once
// The form of EcoTimePrint: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmEcoTimePrint final : public TfmAttendanceTerminal {
public:
    explicit TfmEcoTimePrint(QWidget* owner = nullptr);
};
