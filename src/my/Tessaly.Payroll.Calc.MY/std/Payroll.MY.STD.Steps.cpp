/*
 * Cancels a total that is negative or dropped, and otherwise tops it up: 12.32 gets 0.03 and
 * becomes 12.35.
 */
#include "Payroll.MY.STD.Steps.h"

Currency TSTDSteps::Adjustment(Currency total, bool dropped)
{
    if (total < Currency() || dropped)
        return -total;
    return TMY_STDCalculator::RoundUpNearest5Cents(total) - total;
}
