(*
  OT code by fixed hours: all overtime of the day at one rate, chosen by the
  day's worked minutes. Below 30 minutes nothing is paid; from 30 minutes
  the rate is 2.0 (DR20), from 8 hours 3.0 (HW30). Pairs are not cut.
*)
uses DB, DateUtils;

const
  MinOTMinutes = 30;
  HighRateMinutes = 480;
  CodeRate20 = 'DR20';
  CodeRate30 = 'HW30';

var
  iTotal: Integer;
  sCode: string;
  dStart, dEnd: TDateTime;
begin
  iTotal := 0;
  OTTransDS.First;
  while not OTTransDS.Eof do begin
    iTotal := iTotal + OTTransDS.FieldByName('Duration').AsInteger;
    OTTransDS.Next;
  end;
  if iTotal < MinOTMinutes then
    Exit;
  if iTotal >= HighRateMinutes then
    sCode := CodeRate30
  else
    sCode := CodeRate20;
  OTTransDS.First;
  while not OTTransDS.Eof do begin
    dStart := OTTransDS.FieldByName('StartTime').AsDateTime;
    dEnd := OTTransDS.FieldByName('EndTime').AsDateTime;
    TransDS.Append;
    TransDS.FieldByName('StartTime').AsDateTime := dStart;
    TransDS.FieldByName('EndTime').AsDateTime := dEnd;
    TransDS.FieldByName('Duration').AsInteger := MinutesBetween(dEnd, dStart);
    TransDS.FieldByName('Allowable').AsInteger := OTTransDS.FieldByName('Allowable').AsInteger;
    TransDS.FieldByName('AdjAllowable').AsInteger := OTTransDS.FieldByName('AdjAllowable').AsInteger;
    TransDS.FieldByName('BreakTime').AsInteger := OTTransDS.FieldByName('BreakTime').AsInteger;
    TransDS.FieldByName('Remark').AsString := OTTransDS.FieldByName('Remark').AsString;
    TransDS.FieldByName('PICode').AsString := sCode;
    TransDS.Post;
    OTTransDS.Next;
  end;
end.
