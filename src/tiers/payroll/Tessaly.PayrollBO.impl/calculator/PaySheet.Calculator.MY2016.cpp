/*
 * Builds the switches each era calculator hands back, turning flags on over a default
 * TPaySheetEra2009; each later era repeats the flags of the one before and adds more.
 */
#include "PaySheet.Calculator.MY.h"

TPaySheetEra2009 TPaySheetCalculator_MY2016::Era() const
{
    TPaySheetEra2009 era;
    era.ReliefSOCSO = true;
    return era;
}

TPaySheetEra2009 TPaySheetCalculator_MY2018::Era() const
{
    TPaySheetEra2009 era;
    era.EIS = true;
    era.BorneEIS = true;
    era.ReliefSOCSO = true;
    return era;
}

TPaySheetEra2009 TPaySheetCalculator_MY2022::Era() const
{
    TPaySheetEra2009 era;
    era.EIS = true;
    era.BorneEIS = true;
    era.ReliefSOCSO = true;
    era.ReliefEIS = true;
    return era;
}
