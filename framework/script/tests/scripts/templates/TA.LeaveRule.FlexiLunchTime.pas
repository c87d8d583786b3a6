(*
BreakTime1=0
BreakTime2=0
BreakTime3=0
*)
// Flexible lunch: a time-off row wholly inside the lunch window 12:00 to
// 15:00 is relieved of the 60 minutes of lunch (never below 0).
uses DB, DateUtils;

const
  TimeOff = 6;
  LunchMinutes = 60;

var
  dDay, dFrom, dTo: TDateTime;
  iAdj: Integer;
begin
  LeaveDS.First;
  while not LeaveDS.Eof do begin
    dDay := DateOf(LeaveDS.FieldByName('TransDate').AsDateTime);
    dFrom := dDay + EncodeTime(12, 0, 0, 0);
    dTo := dDay + EncodeTime(15, 0, 0, 0);
    if (LeaveDS.FieldByName('TransType').AsInteger = TimeOff)
      and (LeaveDS.FieldByName('StartTime').AsDateTime >= dFrom)
      and (LeaveDS.FieldByName('EndTime').AsDateTime <= dTo) then begin
      iAdj := LeaveDS.FieldByName('AdjAllowable').AsInteger;
      if iAdj > LunchMinutes then
        iAdj := iAdj - LunchMinutes
      else
        iAdj := 0;
      LeaveDS.Edit;
      LeaveDS.FieldByName('AdjAllowable').AsInteger := iAdj;
      LeaveDS.Post;
    end;
    LeaveDS.Next;
  end;
end.
