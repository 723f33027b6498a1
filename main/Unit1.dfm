object Form1: TForm1
  Left = 0
  Top = 0
  BorderStyle = bsSizeable
  Caption = 'Fillora'
  ClientHeight = 523
  ClientWidth = 742
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  KeyPreview = True
  OnCloseQuery = FormCloseQuery
  OnDestroy = FormDestroy
  OnDropFiles = FormDropFiles
  OnKeyDown = FormKeyDown
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 792
    Height = 500
    Anchors = [akLeft, akTop, akRight, akBottom]
    OnMouseDown = Image1MouseDown
    OnMouseMove = Image1MouseMove
    OnMouseUp = Image1MouseUp
  end
  object Button1: TButton
    Left = 648
    Top = 160
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Fill'
    TabOrder = 0
    OnClick = Button1Click
  end
  object Panel1: TPanel
    Left = 648
    Top = 501
    Width = 47
    Height = 23
    Anchors = [akRight, akBottom]
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = 'Panel1'
    TabOrder = 1
  end
  object Panel2: TPanel
    Left = 697
    Top = 501
    Width = 47
    Height = 23
    Anchors = [akRight, akBottom]
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = 'Panel2'
    TabOrder = 2
  end
  object Button2: TButton
    Left = 648
    Top = 200
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Erase'
    TabOrder = 3
    OnClick = Button2Click
  end
  object Panel3: TPanel
    Left = 0
    Top = 501
    Width = 646
    Height = 23
    Anchors = [akLeft, akRight, akBottom]
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = ''
    TabOrder = 4
    OnClick = Panel3Click
  end
  object Panel4: TPanel
    Left = 611
    Top = 0
    Width = 3
    Height = 500
    Anchors = [akTop, akRight, akBottom]
    BevelInner = bvLowered
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = ''
    TabOrder = 5
  end
  object Panel5: TPanel
    Left = 696
    Top = 424
    Width = 33
    Height = 33
    Anchors = [akTop, akRight]
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = ''
    TabOrder = 6
    OnClick = Panel5Click
  end
  object ColorDialog1: TColorDialog
    Color = clGray
    Ctl3D = True
  end
  object Label1: TLabel
    Left = 630
    Top = 430
    Width = 51
    Height = 16
    Anchors = [akTop, akRight]
    Caption = 'Fill Color'
    Font.Charset = EASTEUROPE_CHARSET
    Font.Height = -13
    Font.Name = 'Arial'
    ParentFont = False
  end
  object Objekt: TCheckBox
    Left = 704
    Top = 368
    Width = 17
    Height = 17
    Anchors = [akTop, akRight]
    Caption = 'Objekt'
    TabOrder = 7
    OnClick = ObjektClick
  end
  object Label2: TLabel
    Left = 624
    Top = 360
    Width = 72
    Height = 16
    Anchors = [akTop, akRight]
    Caption = 'Apply for all '
    Font.Charset = EASTEUROPE_CHARSET
    Font.Height = -13
    Font.Name = 'Arial'
    ParentFont = False
  end
  object Label3: TLabel
    Left = 640
    Top = 376
    Width = 42
    Height = 16
    Anchors = [akTop, akRight]
    Caption = 'objects'
    Font.Charset = EASTEUROPE_CHARSET
    Font.Height = -13
    Font.Name = 'Arial'
    ParentFont = False
  end
  object Button3: TButton
    Left = 648
    Top = 120
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Select'
    TabOrder = 8
    OnClick = Button3Click
  end
  object Button4: TButton
    Left = 648
    Top = 80
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Polygon'
    TabOrder = 9
    OnClick = Button4Click
  end
  object Button5: TButton
    Left = 648
    Top = 40
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'New'
    TabOrder = 10
    OnClick = Button5Click
  end
  object ScanButton: TButton
    Left = 648
    Top = 240
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Scan'
    TabOrder = 11
    OnClick = ScanButtonClick
  end
  object OpenButton: TButton
    Left = 648
    Top = 280
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Open'
    TabOrder = 12
    OnClick = OpenButtonClick
  end
  object SaveButton: TButton
    Left = 648
    Top = 320
    Width = 65
    Height = 25
    Anchors = [akTop, akRight]
    Caption = 'Save'
    TabOrder = 13
    OnClick = SaveButtonClick
  end
end
