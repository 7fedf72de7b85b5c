/*
 * Shows the colour-opponent model: three cone bars, B, G and R, each with its own value label and
 * colour patch, feed a blue-yellow channel (B minus the mean of R and G) and a red-green channel
 * (R minus G). The channels are shown as numbers and as coloured circles with a colour name. A
 * bar's Change and Scroll both run one handler, which updates that cone's display and then
 * UpdateOpponent, which recomputes both channels from all three bars. Per-cone state lives in
 * controls: the adapt button's Tag holds the gain and the remove button's Caption tells whether
 * the cone is removed. Cone bundles let one toggle routine serve all three cones.
 */
#include "frmcoloropponent.h"

#include <QPainter>
#include <QPixmap>

using namespace forms;

namespace {
// Red is 0x0000FF because an OleColor keeps red in its low byte.
constexpr OleColor Black = 0x000000;
constexpr OleColor White = 0xFFFFFF;
constexpr OleColor Red = 0x0000FF;

// The two opponent channels, each a disc in the two colours it signals.
QIcon colorOpponentIcon()
{
    QIcon icon;
    // One pixmap per size, each drawn afresh, so the icon has an exact image at each of these
    // sizes.
    for (int size : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::black);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Each disc is 46% of the side, the left one starting at 2% and the right at 52%, both
        // centred vertically; for 32 px, d is 14.72, the left disc starts at x 0.64 and the right
        // at x 16.64, both at y 8.64.
        const double d = size * 0.46;
        const QRectF left(size * 0.02, (size - d) / 2, d, d);
        const QRectF right(size * 0.52, (size - d) / 2, d, d);
        const auto disc = [&p](const QRectF &r, const QColor &top, const QColor &bottom) {
            p.setBrush(top);
            // Qt's pie angles are in sixteenths of a degree, counter-clockwise from three o'clock,
            // so the first pie is the upper half and the second the lower.
            p.drawPie(r, 0, 180 * 16);
            p.setBrush(bottom);
            p.drawPie(r, 180 * 16, 180 * 16);
        };
        // The left disc is blue over yellow and the right red over green, the colour pairs of the
        // two channels.
        disc(left, Qt::blue, Qt::yellow);
        disc(right, Qt::red, Qt::green);
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The window's text: white on its black.
Label::Design white(const QString &caption)
{
    return {.caption = caption, .backColor = Black, .foreColor = White};
}

// A channel's circle takes the colour it signals, its name the same hue.
void showChannel(Shape *circle, Label *name, OleColor fill, OleColor text, const char *caption)
{
    circle->setFillColor(fill);
    name->setForeColor(text);
    name->setCaption(QString::fromLatin1(caption));
}
} // namespace

FrmColorOpponent::FrmColorOpponent()
    : Form({.name = QStringLiteral("frmColorOpponent"),
            .caption = QStringLiteral("Color Opponent and Trichromatic Theory"),
            .clientWidth = 5505,
            .clientHeight = 7005,
            .border = Border::Sizable,
            .backColor = Black,
            .icon = colorOpponentIcon()})
{
}

void FrmColorOpponent::createControls()
{
    // Full activity with the thumb at the top: Min 255, Max 0.
    const ScrollBar::Design activity{.min = 255, .max = 0, .smallChange = 1, .largeChange = 10, .value = 0};
    // The cone patches start opaque black; only a bar's Change recolours them.
    const Shape::Design patch{.backStyle = 1, .backColor = Black};
    // The channels: circles coloured through their fill, with their names
    // on top in black on a transparent background.
    const Shape::Design channel{.shape = Shape::Circle, .fillStyle = 0, .fillColor = 0xC0C0C0};
    // The numbers stand right-aligned; the computed ones read "Label6"
    // until they are first computed.
    const Label::Design coneValue{
        .caption = QStringLiteral("0"), .alignment = Label::RightJustify, .backColor = Black, .foreColor = White};
    const Label::Design computed{
        .caption = QStringLiteral("Label6"), .alignment = Label::RightJustify, .backColor = Black, .foreColor = White};
    const Label::Design colourName{.caption = QStringLiteral("Label6"),
                                   .alignment = Label::RightJustify,
                                   .backStyle = 0,
                                   .backColor = Black,
                                   .foreColor = White,
                                   .font = FontSpec{.points = 12}};

    // With Min 255 and Max 0, the starting value 0 puts every thumb at the bottom.
    vscB = add<VScrollBar>(this, QStringLiteral("vscB"), {600, 600, 135, 1695}, activity);
    vscG = add<VScrollBar>(this, QStringLiteral("vscG"), {1680, 600, 135, 1695}, activity);
    vscR = add<VScrollBar>(this, QStringLiteral("vscR"), {2760, 600, 135, 1695}, activity);
    rectB = add<Shape>(this, QStringLiteral("rectB"), {960, 1080, 255, 615}, patch);
    rectG = add<Shape>(this, QStringLiteral("rectG"), {2040, 1080, 255, 615}, patch);
    rectR = add<Shape>(this, QStringLiteral("rectR"), {3120, 1080, 255, 615}, patch);
    lblB = add<Label>(this, QStringLiteral("lblB"), {720, 2640, 135, 255}, white(QStringLiteral("B")));
    lblG = add<Label>(this, QStringLiteral("lblG"), {1680, 2640, 135, 255}, white(QStringLiteral("G")));
    lblR = add<Label>(this, QStringLiteral("lblR"), {2760, 2640, 135, 255}, white(QStringLiteral("R")));
    lblBAct = add<Label>(this, QStringLiteral("lblBAct"), {840, 2640, 375, 255}, coneValue);
    lblGact = add<Label>(this, QStringLiteral("lblGact"), {1800, 2640, 375, 255}, coneValue);
    lblRact = add<Label>(this, QStringLiteral("lblRact"), {2880, 2640, 375, 255}, coneValue);

    // Excitatory links white, inhibitory ones red. A line's place is its
    // two end points.
    linB = addLine(this, QStringLiteral("linB"), 960, 2880, 1200, 4560, {.borderColor = White});
    // linG and linR are indexed pairs: index 0 ends at the blue-yellow circle (1320, 4560), index
    // 1 at the red-green one (2640, 4560). G inhibits both channels, R excites red-green and
    // inhibits blue-yellow, and B excites blue-yellow, matching the signs in UpdateOpponent.
    addIndexed(linG, this, 0, Place{}, {.borderColor = Red})->setPoints(2040, 2880, 1320, 4560);
    addIndexed(linR, this, 0, Place{}, {.borderColor = Red})->setPoints(3000, 2880, 1320, 4560);
    addIndexed(linG, this, 1, Place{}, {.borderColor = Red})->setPoints(2040, 2880, 2640, 4560);
    addIndexed(linR, this, 1, Place{}, {.borderColor = White})->setPoints(3000, 2880, 2640, 4560);

    cirBY = add<Shape>(this, QStringLiteral("cirBY"), {960, 4560, 615, 615}, channel);
    Label2 = add<Label>(
        this, QStringLiteral("Label2"), {1080, 4680, 375, 375},
        {.caption = QStringLiteral("+B -Y"), .alignment = Label::Center, .backStyle = 0, .foreColor = Black});
    cirRG = add<Shape>(this, QStringLiteral("cirRG"), {2280, 4560, 615, 615}, channel);
    Label3 = add<Label>(
        this, QStringLiteral("Label3"), {2400, 4680, 375, 375},
        {.caption = QStringLiteral("+R -G"), .alignment = Label::Center, .backStyle = 0, .foreColor = Black});

    // Label1 and Label4 hold each channel's Input and Output headings; Label5 holds the letters B,
    // Y, R and G at indices 0 to 3.
    addIndexed(Label1, this, 0, {600, 4920, 375, 255}, white(QStringLiteral("Input")));
    addIndexed(Label4, this, 0, {1920, 4920, 375, 255}, white(QStringLiteral("Input")));
    addIndexed(Label5, this, 0, {720, 5280, 135, 255}, white(QStringLiteral("B")));
    addIndexed(Label5, this, 1, {720, 5520, 135, 255}, white(QStringLiteral("Y")));
    // lblBin and lblYin show the blue-yellow channel's two inputs, lblRin and lblGin the red-green
    // channel's.
    lblBin = add<Label>(this, QStringLiteral("lblBin"), {1080, 5280, 495, 255}, computed);
    lblYin = add<Label>(this, QStringLiteral("lblYin"), {1080, 5520, 495, 255}, computed);
    addIndexed(Label5, this, 2, {2040, 5280, 135, 255}, white(QStringLiteral("R")));
    addIndexed(Label5, this, 3, {2040, 5520, 135, 255}, white(QStringLiteral("G")));
    lblRin = add<Label>(this, QStringLiteral("lblRin"), {2400, 5280, 495, 255}, computed);
    lblGin = add<Label>(this, QStringLiteral("lblGin"), {2400, 5520, 495, 255}, computed);
    // A summing bar under each pair of inputs.
    addIndexed(Line6, this, 0, Place{}, {.borderColor = White})->setPoints(480, 5880, 1680, 5880);
    addIndexed(Line6, this, 1, Place{}, {.borderColor = White})->setPoints(1800, 5880, 3000, 5880);
    addIndexed(Label1, this, 1, {480, 6000, 495, 255}, white(QStringLiteral("Output")));
    addIndexed(Label4, this, 1, {1800, 6000, 495, 255}, white(QStringLiteral("Output")));
    lblBYout = add<Label>(this, QStringLiteral("lblBYout"), {1080, 6000, 495, 255}, computed);
    lblRGout = add<Label>(this, QStringLiteral("lblRGout"), {2400, 6000, 495, 255}, computed);
    // The colour names get their text and colour from showChannel.
    lblBYcolor = add<Label>(this, QStringLiteral("lblBYcolor"), {720, 6360, 855, 255}, colourName);
    lblRGcolor = add<Label>(this, QStringLiteral("lblRGcolor"), {2040, 6360, 855, 255}, colourName);

    // The gain in each adapt button's Tag is text: UpdateOpponent reads it with CDbl, and
    // toggleAdaptation flips it between "1" and "0.5".
    cmdB =
        add<CommandButton>(this, QStringLiteral("cmdB"), {3840, 840, 975, 255}, {.caption = QStringLiteral("Adapt B")});
    cmdG = add<CommandButton>(this, QStringLiteral("cmdG"), {3840, 1200, 975, 255},
                              {.caption = QStringLiteral("Adapt G")});
    cmdR = add<CommandButton>(this, QStringLiteral("cmdR"), {3840, 1560, 975, 255},
                              {.caption = QStringLiteral("Adapt R")});
    // The adapt buttons keep the cone's gain in their Tag.
    for (CommandButton *cmd : {cmdB, cmdG, cmdR})
        cmd->setTag(QStringLiteral("1"));
    cmdRemoveB = add<CommandButton>(this, QStringLiteral("cmdRemoveB"), {3840, 2760, 975, 255},
                                    {.caption = QStringLiteral("Remove B")});
    cmdRemoveG = add<CommandButton>(this, QStringLiteral("cmdRemoveG"), {3840, 3120, 975, 255},
                                    {.caption = QStringLiteral("Remove G")});
    cmdRemoveR = add<CommandButton>(this, QStringLiteral("cmdRemoveR"), {3840, 3480, 975, 255},
                                    {.caption = QStringLiteral("Remove R")});

    // Each bar's Change and Scroll go to one handler, so both events update the display the same
    // way.
    on(vscB, &ScrollBar::Change, this, &FrmColorOpponent::vscB_Change);
    on(vscB, &ScrollBar::Scroll, this, &FrmColorOpponent::vscB_Scroll);
    on(vscG, &ScrollBar::Change, this, &FrmColorOpponent::vscG_Change);
    on(vscG, &ScrollBar::Scroll, this, &FrmColorOpponent::vscG_Scroll);
    on(vscR, &ScrollBar::Change, this, &FrmColorOpponent::vscR_Change);
    on(vscR, &ScrollBar::Scroll, this, &FrmColorOpponent::vscR_Scroll);
    on(cmdB, &CommandButton::Click, this, &FrmColorOpponent::cmdB_Click);
    on(cmdG, &CommandButton::Click, this, &FrmColorOpponent::cmdG_Click);
    on(cmdR, &CommandButton::Click, this, &FrmColorOpponent::cmdR_Click);
    on(cmdRemoveB, &CommandButton::Click, this, &FrmColorOpponent::cmdRemoveB_Click);
    on(cmdRemoveG, &CommandButton::Click, this, &FrmColorOpponent::cmdRemoveG_Click);
    on(cmdRemoveR, &CommandButton::Click, this, &FrmColorOpponent::cmdRemoveR_Click);
    setSpokenNames({
        {"vscB", "B cone"},
        {"vscG", "G cone"},
        {"vscR", "R cone"},
        {"rectB", "B cone output"},
        {"rectG", "G cone output"},
        {"rectR", "R cone output"},
        {"cirBY", "blue-yellow channel"},
        {"cirRG", "red-green channel"},
    });
    // Each bar sets its cone's activity, the number beside its letter; the
    // channels' inputs take it times the cone's gain.
    describeBars({
        {"vscB", [](const ScrollBar &bar) { return QStringLiteral("B cone activity: %1").arg(CStr(bar.Value())); }},
        {"vscG", [](const ScrollBar &bar) { return QStringLiteral("G cone activity: %1").arg(CStr(bar.Value())); }},
        {"vscR", [](const ScrollBar &bar) { return QStringLiteral("R cone activity: %1").arg(CStr(bar.Value())); }},
    });
}

// The patches and cone value labels keep their design black and "0" until
// a bar moves; only the channels are computed now.
void FrmColorOpponent::Form_Load()
{
    UpdateOpponent();
}

void FrmColorOpponent::vscB_Change()
{
    // The caption and the patch show the raw activity; the gain enters only in UpdateOpponent.
    lblBAct->setCaption(CStr(vscB->Value()));
    rectB->setBackColor(RGB(0, 0, vscB->Value()));
    UpdateOpponent();
}

void FrmColorOpponent::vscG_Change()
{
    lblGact->setCaption(CStr(vscG->Value()));
    rectG->setBackColor(RGB(0, vscG->Value(), 0));
    UpdateOpponent();
}

void FrmColorOpponent::vscR_Change()
{
    lblRact->setCaption(CStr(vscR->Value()));
    rectR->setBackColor(RGB(vscR->Value(), 0, 0));
    UpdateOpponent();
}

void FrmColorOpponent::vscB_Scroll()
{
    vscB_Change();
}
void FrmColorOpponent::vscG_Scroll()
{
    vscG_Change();
}
void FrmColorOpponent::vscR_Scroll()
{
    vscR_Change();
}

void FrmColorOpponent::UpdateOpponent()
{
    // A cone's output is its activity times its gain (1, or 0.5 adapted).
    const double Bo = CDbl(cmdB->Tag()) * vscB->Value();
    const double Go = CDbl(cmdG->Tag()) * vscG->Value();
    const double Ro = CDbl(cmdR->Tag()) * vscR->Value();

    lblBin->setCaption(CStr(Bo));
    // The Y input is minus the mean of R and G, shown as a negative number: with the example,
    // -(150 + 50) / 2 = -100.
    lblYin->setCaption(CStr(0 - (Ro + Go) * 0.5));
    lblRin->setCaption(CStr(Ro));
    lblGin->setCaption(CStr(0 - Go));
    // With the example, BY = 200 - 100 = 100 and RG = 150 - 50 = 100.
    const double BY = Bo - (Ro + Go) * 0.5;
    const double RG = Ro - Go;
    lblBYout->setCaption(CStr(BY));
    lblRGout->setCaption(CStr(RG));

    // The further from balance, the brighter the circle. |BY| or |RG| of
    // 255 gives 255.5, which rounds to 256 and counts as 255.
    if (BY > 0)
        showChannel(cirBY, lblBYcolor, RGB(0, 0, CInt(128 + BY / 2)), RGB(0, 0, 255), "Blue");
    else if (BY < 0)
        showChannel(cirBY, lblBYcolor, RGB(CInt(128 - BY / 2), CInt(128 - BY / 2), 0), RGB(255, 255, 0), "Yellow");
    else
        showChannel(cirBY, lblBYcolor, RGB(128, 128, 128), RGB(175, 175, 175), "Neutral");

    // The same scheme as blue-yellow: BY 100 fills RGB(0, 0, 178), and BY -100 gives red and green
    // of 178. RG 100 gives RGB(178, 0, 0) and RG -100 gives RGB(0, 178, 0). Exactly zero picks
    // grey and Neutral.
    if (RG > 0)
        showChannel(cirRG, lblRGcolor, RGB(CInt(128 + RG / 2), 0, 0), RGB(255, 0, 0), "Red");
    else if (RG < 0)
        showChannel(cirRG, lblRGcolor, RGB(0, CInt(128 - RG / 2), 0), RGB(0, 255, 0), "Green");
    else
        showChannel(cirRG, lblRGcolor, RGB(128, 128, 128), RGB(175, 175, 175), "Neutral");
}

// A Cone groups one cone's controls so that toggleAdaptation and toggleRemoval can serve all
// three; B has one link, G and R two each.
FrmColorOpponent::Cone FrmColorOpponent::coneB() const
{
    return {QStringLiteral("B"), vscB, lblB, lblBAct, cmdB, cmdRemoveB, {linB}};
}

FrmColorOpponent::Cone FrmColorOpponent::coneG() const
{
    return {QStringLiteral("G"), vscG, lblG, lblGact, cmdG, cmdRemoveG, {linG[0], linG[1]}};
}

FrmColorOpponent::Cone FrmColorOpponent::coneR() const
{
    return {QStringLiteral("R"), vscR, lblR, lblRact, cmdR, cmdRemoveR, {linR[0], linR[1]}};
}

void FrmColorOpponent::cmdB_Click()
{
    toggleAdaptation(coneB());
}
void FrmColorOpponent::cmdG_Click()
{
    toggleAdaptation(coneG());
}
void FrmColorOpponent::cmdR_Click()
{
    toggleAdaptation(coneR());
}
void FrmColorOpponent::cmdRemoveB_Click()
{
    toggleRemoval(coneB());
}
void FrmColorOpponent::cmdRemoveG_Click()
{
    toggleRemoval(coneG());
}
void FrmColorOpponent::cmdRemoveR_Click()
{
    toggleRemoval(coneR());
}

// An adapted cone fires at half its rate; its links turn dotted.
void FrmColorOpponent::toggleAdaptation(const Cone &cone)
{
    // The Tag is compared as a number: 1 means unadapted, and any other value counts as adapted
    // and is restored to 1.
    const bool adapting = CDbl(cone.adapt->Tag()) == 1;
    cone.adapt->setTag(adapting ? QStringLiteral("0.5") : QStringLiteral("1"));
    // The caption names the action that the next click performs.
    cone.adapt->setCaption((adapting ? QStringLiteral("Restore ") : QStringLiteral("Adapt ")) + cone.letter);
    for (LineControl *line : cone.links)
        line->setBorderStyle(adapting ? LineControl::Dot : LineControl::Solid);
    // Only the channels change; the cone's value label and patch go on showing the raw activity.
    UpdateOpponent();
}

// A removed cone is silenced (its bar goes to 0, which raises the bar's
// Change) and its controls and links disappear; its black patch stays.
// Replaced, it comes back silent.
void FrmColorOpponent::toggleRemoval(const Cone &cone)
{
    // The removal state lives in the caption, so it must match the "Remove " text written below,
    // or every click counts as a replacement.
    const bool removing = cone.remove->Caption() == QStringLiteral("Remove ") + cone.letter;
    if (removing) {
        cone.remove->setCaption(QStringLiteral("Replace ") + cone.letter);
        cone.bar->setValue(0);
    } else {
        cone.remove->setCaption(QStringLiteral("Remove ") + cone.letter);
    }
    // Hiding comes after the reset, so a hidden bar stays at 0 until it is replaced; the adapt
    // button stays visible and keeps its gain.
    cone.bar->setVisible(!removing);
    cone.letterLabel->setVisible(!removing);
    cone.valueLabel->setVisible(!removing);
    for (LineControl *line : cone.links)
        line->setVisible(!removing);
    // Recomputes even when no bar Change was raised, as on a replacement.
    UpdateOpponent();
}
