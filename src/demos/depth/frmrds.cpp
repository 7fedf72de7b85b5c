#include "frmrds.h"

// The stored pictures are compiled into the program; a static library
// has to register its resources by hand.
static void registerStoredPictures()
{
    Q_INIT_RESOURCE(frmrds);
}

using namespace forms;

namespace {

// The sweep turns at the first disparity beyond this (twips).
constexpr int SweepLimit = 200;
// The members of optAnaglyph: the two ways of viewing the stereogram.
enum View { LcdGlasses = 0, Anaglyph = 1 };

const QString LcdPictureFile = QStringLiteral("images/RDS.bmp");
const QString AnaglyphPictureFile = QStringLiteral("images\\LeftEyeRDS.bmp");

// The two 792 x 573 dot pictures the window ships with: lit dots white for
// the left eye, the same dots blue for the right eye.
struct StoredPictures
{
    QImage leftEye, rightEye;
};

const StoredPictures &storedPictures()
{
    static const StoredPictures pictures = [] {
        registerStoredPictures();
        return StoredPictures{QImage(QStringLiteral(":/frmRDS/lefteye.png")),
                              QImage(QStringLiteral(":/frmRDS/righteye.png"))};
    }();
    return pictures;
}

} // namespace

FrmRDS::FrmRDS()
    : Form({.name = QStringLiteral("frmRDS"),
            .caption = QStringLiteral("Random Dot Stereogram"),
            .clientWidth = 5970,
            .clientHeight = 7485,
            .border = Border::Sizable,
            .startUp = StartUp::CenterScreen})
{
}

void FrmRDS::createControls()
{
    // The dot sources are never seen themselves; only their pictures are
    // copied onto the display.
    const PictureBox::Design source{.autoRedraw = true, .visible = false};

    picBothEyes = add<PictureBox>(this, QStringLiteral("picBothEyes"), {4080, 5880, 975, 615},
                                  {.backColor = SystemColor::WindowBackground, .autoRedraw = true});
    picLeftEye = add<PictureBox>(this, QStringLiteral("picLeftEye"), {2880, 5880, 1095, 855}, source);
    picLeftEye->setPicture(storedPictures().leftEye);
    picRightEye = add<PictureBox>(this, QStringLiteral("picRightEye"), {120, 120, 11880, 5500}, source);
    picRightEye->setPicture(storedPictures().rightEye);
    // Only its size is used: it places the target square.
    picDisp = add<PictureBox>(this, QStringLiteral("picDisp"), {1200, 6000, 1215, 975}, source);
    addIndexed(optAnaglyph, this, LcdGlasses, {840, 7080, 1215, 375},
               {.caption = QStringLiteral("LCD Glasses"), .value = true});
    addIndexed(optAnaglyph, this, Anaglyph, {2400, 7080, 1215, 375}, {.caption = QStringLiteral("Anaglyph")});
    hscDisp = add<HScrollBar>(this, QStringLiteral("hscDisp"), {4080, 7320, 2175, 255},
                              {.min = -300, .max = 300, .smallChange = 10, .largeChange = 50, .value = 0});
    cmdContinuous = add<CommandButton>(this, QStringLiteral("cmdContinuous"), {4680, 6720, 1215, 255},
                                       {.caption = QStringLiteral("Continuous")});
    Timer1 = addTimer(QStringLiteral("Timer1"), 10, false);

    // Change only: a dragged thumb redraws when it is let go.
    on(hscDisp, &ScrollBar::Change, this, &FrmRDS::hscDisp_Change);
    optAnaglyph.on(&OptionButton::Click, this, &FrmRDS::optAnaglyph_Click);
    on(cmdContinuous, &CommandButton::Click, this, &FrmRDS::cmdContinuous_Click);
    on(Timer1, &Timer::Tick, this, &FrmRDS::Timer1_Timer);
    setSpokenNames({
        {"picBothEyes", "random-dot stereogram"},
        {"picLeftEye", "left-eye dots"},
        {"picRightEye", "right-eye dots"},
        {"picDisp", "target size"},
        {"hscDisp", "Disparity"},
    });
    // The disparity is in twips; the student is told the pixels the
    // target square moves in the left eye's picture.
    describeBars({
        {"hscDisp",
         [](const ScrollBar &bar) {
             return QStringLiteral("Disparity: %1 pixels").arg(bar.Value() / Screen::TwipsPerPixelX(), 0, 'f', 1);
         }},
    });
}

void FrmRDS::Form_Load()
{
    // An outer size of 800 x 600 pixels, whatever the design size.
    setWidth(800 * Screen::TwipsPerPixelX());
    setHeight(600 * Screen::TwipsPerPixelY());
    const double w = Width();
    const double h = Height();

    picBothEyes->setTop(0);
    picBothEyes->setLeft(0);
    picBothEyes->setWidth(w);
    picBothEyes->setHeight(0.85 * h);
    picLeftEye->setWidth(w);
    picLeftEye->setHeight(0.85 * h);
    picLeftEye->setLeft(0.85 * h);
    picRightEye->setWidth(w);
    picRightEye->setHeight(picLeftEye->Height());
    picRightEye->setLeft(0.85 * w);

    optAnaglyph[LcdGlasses]->setTop(0.9 * h);
    optAnaglyph[Anaglyph]->setTop(optAnaglyph[LcdGlasses]->Top());
    optAnaglyph[LcdGlasses]->setLeft(w / 2 - optAnaglyph[LcdGlasses]->Width() - 2500);
    optAnaglyph[Anaglyph]->setLeft(optAnaglyph[LcdGlasses]->Width() + optAnaglyph[LcdGlasses]->Left() + 50);

    // The target square, kept as text: width Ws, height Hs, left Xs, top Ys.
    // It is centred on the display, placed by picDisp's size.
    picBothEyes->setTag(CStr(float(picBothEyes->Width() / 8)));
    hscDisp->setTag(CStr(float(picBothEyes->Height() / 5)));
    picRightEye->setTag(CStr(float(picBothEyes->Height() / 2 - picDisp->Height() / 2)));
    picLeftEye->setTag(CStr(float(picBothEyes->Width() / 2 - picDisp->Width() / 2)));

    hscDisp->setTop(optAnaglyph[Anaglyph]->Top());
    hscDisp->setLeft(optAnaglyph[Anaglyph]->Width() + optAnaglyph[Anaglyph]->Left() + 100);
    cmdContinuous->setTop(optAnaglyph[LcdGlasses]->Top());
    cmdContinuous->setLeft(hscDisp->Width() + hscDisp->Left() + 200);

    Timer1->setTag(QStringLiteral("True"));
    // At zero disparity the square lands on itself: the plain field.
    DrawLcdView();
}

void FrmRDS::hscDisp_Change()
{
    // A disparity beyond the sweep's limits, set by hand or by the sweep,
    // points the sweep back toward zero.
    const int d = hscDisp->Value();
    if (d > SweepLimit)
        Timer1->setTag(QStringLiteral("False"));
    if (d < -SweepLimit)
        Timer1->setTag(QStringLiteral("True"));
    if (optAnaglyph[LcdGlasses]->Value())
        DrawLcdView();
    else
        DrawAnaglyph();
}

void FrmRDS::optAnaglyph_Click(int)
{
    if (optAnaglyph[LcdGlasses]->Value())
        LoadLcdPicture();
    else
        LoadAnaglyphPicture();
}

void FrmRDS::cmdContinuous_Click()
{
    // The scroll bar is locked while the sweep drives it.
    if (cmdContinuous->Caption() == QLatin1String("Continuous")) {
        cmdContinuous->setCaption(QStringLiteral("Stop"));
        hscDisp->setEnabled(false);
        Timer1->setEnabled(true);
    } else {
        Timer1->setEnabled(false);
        hscDisp->setEnabled(true);
        cmdContinuous->setCaption(QStringLiteral("Continuous"));
    }
}

void FrmRDS::Timer1_Timer()
{
    // One pixel per tick; the new value's Change redraws.
    const double t = Screen::TwipsPerPixelX();
    const int d = hscDisp->Value();
    const float next = CBool(Timer1->Tag()) ? float(d + t) : float(d - t);
    hscDisp->setValue(CInt(next));
}

void FrmRDS::LoadLcdPicture()
{
    loadLeftEyePicture(LcdPictureFile);
    DrawLcdView();
}

void FrmRDS::LoadAnaglyphPicture()
{
    loadLeftEyePicture(AnaglyphPictureFile);
    DrawAnaglyph();
}

void FrmRDS::loadLeftEyePicture(const QString &file)
{
    // A missing or broken file must not leave the display empty: the
    // stereogram carries on with the dots it already has.
    try {
        picLeftEye->setPicture(LoadPicture(file));
    } catch (const RuntimeError &e) {
        MsgBox(QStringLiteral("The dot picture \"%1\" could not be loaded (%2), so the stereogram "
                              "keeps the dots it already has.")
                   .arg(file, RuntimeError::errorName(e.code()).toLower()),
               QStringLiteral("Picture Not Loaded"));
    }
}

FrmRDS::TargetSquare FrmRDS::targetSquare() const
{
    return {CDbl(picLeftEye->Tag()), CDbl(picRightEye->Tag()), CDbl(picBothEyes->Tag()), CDbl(hscDisp->Tag())};
}

void FrmRDS::paintShiftedSquare(const QImage &left, const TargetSquare &s)
{
    picBothEyes->PaintPicture(left, s.xs + hscDisp->Value(), CSng(s.ys), s.ws, s.hs, s.xs, s.ys, s.ws, s.hs);
}

void FrmRDS::DrawLcdView()
{
    // One eye's picture at a time (the glasses alternate): the field with
    // its target square moved by the disparity, painted over the unmoved
    // field.
    const QImage left = picLeftEye->Picture();
    picBothEyes->Cls();
    picBothEyes->PaintPicture(left, 0, 0);
    paintShiftedSquare(left, targetSquare());
}

void FrmRDS::DrawAnaglyph()
{
    // The left picture's colours carry the left eye's view: the square
    // moved by the disparity, and the strip it uncovers filled with
    // unrelated dots from near the picture's corner so that no outline
    // gives the square away. OR-ing the blue right picture over it adds
    // the right eye's view, the unchanged field, in the blue channel.
    const QImage left = picLeftEye->Picture();
    const TargetSquare s = targetSquare();
    picBothEyes->Cls();
    picBothEyes->PaintPicture(left, 0, 0);
    picBothEyes->PaintPicture(left, CSng(s.xs), CSng(s.ys), s.ws, s.hs, 50, 75, s.ws, s.hs);
    paintShiftedSquare(left, s);
    picBothEyes->PaintPicture(picRightEye->Picture(), 0, 0, Surface::Omitted, Surface::Omitted, Surface::Omitted,
                              Surface::Omitted, Surface::Omitted, Surface::Omitted, RasterOp::SrcPaint);
}
