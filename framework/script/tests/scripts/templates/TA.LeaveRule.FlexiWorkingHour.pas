(*
BreakTime1=0
BreakTime2=0
BreakTime3=0
*)
// Flexi working hours: the day may be short of the session by the session's
// minutes above 480. A longer shortfall becomes flexi hours; time to spare
// becomes overtime in three tiers of 60 minutes (DR05, DR10, DR20), and any
// rest an uncoded row that does not count.
uses DB, DateUtils;

const
  MinWorkingMinutes = 480;
  MinOTMinutes = 0;
  TierMinutes: array[0..2] of Integer = (60, 60, 60);
  TierCodes: array[0..2] of string = ('DR05', 'DR10', 'DR20');
  OT = 1;
  FlexiHours = 7;

var
  iTotal, iFlexi, iExtra, i, L: Integer;
  dTransDate: TDateTime;
  vIsOT: Variant;

procedure AddRow(aDS: TDataSet; aTransType, aAllowable, aAdjAllowable: Integer; const aCode: string);
begin
  aDS.Append;
  aDS.FieldByName('TransDate').AsDateTime := dTransDate;
  aDS.FieldByName('StartTime').AsDateTime := aWorkStart;
  aDS.FieldByName('EndTime').AsDateTime := aWorkEnd;
  aDS.FieldByName('Duration').AsInteger := MinutesBetween(aWorkEnd, aWorkStart);
  aDS.FieldByName('Allowable').AsInteger := aAllowable;
  aDS.FieldByName('AdjAllowable').AsInteger := aAdjAllowable;
  aDS.FieldByName('IsOT').Value := vIsOT;
  aDS.FieldByName('TransType').AsInteger := aTransType;
  aDS.FieldByName('PIType').AsString := '';
  aDS.FieldByName('PICode').AsString := aCode;
  aDS.Post;
end;

begin
  iTotal := 0;
  LeaveDS.First;
  dTransDate := LeaveDS.FieldByName('TransDate').AsDateTime;
  vIsOT := LeaveDS.FieldByName('IsOT').Value;
  while not LeaveDS.Eof do begin
    iTotal := iTotal + LeaveDS.FieldByName('AdjAllowable').AsInteger;
    LeaveDS.Next;
  end;
  iFlexi := iTotal - (aWorkDuration - MinWorkingMinutes);
  if iFlexi > 0 then
    AddRow(TransDS, FlexiHours, iFlexi, iFlexi, '')
  else if iFlexi < 0 then begin
    iExtra := -iFlexi;
    for i := Low(TierMinutes) to High(TierMinutes) do begin
      if (iExtra <= 0) or (iExtra < MinOTMinutes) then
        Break;
      if iExtra > TierMinutes[i] then
        L := TierMinutes[i]
      else
        L := iExtra;
      AddRow(OTDS, OT, L, L, TierCodes[i]);
      iExtra := iExtra - L;
    end;
    if iExtra > 0 then
      AddRow(OTDS, OT, iExtra, 0, '');
  end;
end.
