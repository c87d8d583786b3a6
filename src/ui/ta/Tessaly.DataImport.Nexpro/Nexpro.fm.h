#pragma once
// The form of Nexpro TimeTracX: the documents its results are entered into.

#include "Terminal.fm.h"

class TfmNexpro final : public TfmAttendanceTerminal {
public:
    explicit TfmNexpro(QWidget* owner = nullptr);
};
