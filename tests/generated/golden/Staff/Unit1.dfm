object Form1: TForm1
  Left = 192
  Top = 114
  Width = 696
  Height = 480
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13
  object lbl1: TLabel
    Left = 50 
    Top = 30 
    Width = 50 
    Height = 13 
    Caption = 'Param1' 
  end 
  object lbl2: TLabel
    Left = 50 
    Top = 60 
    Width = 50 
    Height = 13 
    Caption = 'Param2' 
  end 
  object edtInfo1: TEdit
    Left = 150 
    Top = 30 
    Width = 121 
    Height = 21 
    Text = 'edtInfo1' 
  end 
  object btnSet1: TButton
    Left = 400 
    Top = 25 
    Width = 75 
    Height = 25 
    Caption = #35774#32622'1' 
  end 
  object con1: TADOConnection
    Left = 30 
    Top = 10 
  end 

  object qry1: TADOQuery
    Connection = con1
    Parameters = <> 
    Left = 30 
    Top = 30 
  end 
  object lbl3: TLabel
    Left = 80 
    Top = 89 
    Width = 50 
    Height = 13 
    Caption = 'ID' 
  end 
  object edtID: TEdit
    Left = 180 
    Top = 89 
    Width = 121 
    Height = 21 
    Text = 'edtID' 
  end 
  object lbl4: TLabel
    Left = 80 
    Top = 113 
    Width = 50 
    Height = 13 
    Caption = 'Name' 
  end 
  object edtName: TEdit
    Left = 180 
    Top = 113 
    Width = 121 
    Height = 21 
    Text = 'edtName' 
  end 
  object lbl5: TLabel
    Left = 80 
    Top = 137 
    Width = 50 
    Height = 13 
    Caption = 'Pay' 
  end 
  object edtPay: TEdit
    Left = 180 
    Top = 137 
    Width = 121 
    Height = 21 
    Text = 'edtPay' 
  end 
end
