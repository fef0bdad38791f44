object <#FormName>: <#TFormName>
  Left = 192
  Top = 114
  Width = 696
  Height = 480
  Caption = <#FormCaption>
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  PixelsPerInch = 96
  TextHeight = 13<#AddControlDfm>
end
