/*
 * Defines the one menu table that menu code reads, plus two searches over it: windowCommands
 * gathers every row that carries a factory, and findWindow returns the first such row with a given
 * window name. The table is a function-local static, so it is built on the first call and lives
 * for the rest of the program; the row pointers the searches hand out therefore stay valid. A row
 * opens a window exactly when its create pointer is set. The make template turns each
 * demonstration class into a plain function pointer for that field.
 */
#include "menutable.h"

#include "shell/aboutwindow.h"
#include "demos/colour/frmcolormixer.h"
#include "demos/colour/frmcoloropponent.h"
#include "demos/colour/frmdichromat.h"
#include "demos/colour/frmmonochromat.h"
#include "demos/colour/frmtrichromatic.h"
#include "demos/depth/frmmotionindepth.h"
#include "demos/depth/frmrds.h"
#include "demos/motion/frmappmot.h"
#include "demos/motion/frmframe.h"
#include "demos/motion/frmmotafter.h"
#include "demos/motion/frmstructfrommotion.h"
#include "demos/psychophysics/frmlininterp.h"
#include "demos/psychophysics/frmpsychlaws.h"
#include "demos/psychophysics/frmstdbasic.h"
#include "demos/spatial/frmballistic.h"
#include "demos/spatial/frmbasiclight.h"
#include "demos/spatial/frmcontrast.h"
#include "demos/spatial/frmcsf.h"
#include "demos/spatial/frmfourier.h"
#include "demos/spatial/frmlandc.h"
#include "demos/spatial/frmmachbands.h"
#include "demos/spatial/frmsfchannel.h"
#include "demos/spatial/frmsfchannels.h"
#include "demos/spatial/frmsimcon1.h"
#include "demos/spatial/frmsimulcontrast.h"

namespace shell {

namespace {
// Gives each window class a function whose address fits MenuEntry::create, so a row can name its
// class without a lambda; every call allocates a new object and the caller holds the only pointer
// to it.
template <typename T>
forms::Form *make()
{
    return new T;
}
} // namespace

// Rows written with only five values take the defaults: kind None, no factory and no shortcut.
// Those rows open no window. Among window rows, Toggle ones here are child windows and Open ones
// are mostly top-level; for example the Color Mixer row is Toggle and Child, and the Fourier row
// is Open and TopLevel.
const std::vector<MenuEntry> &menuTable()
{
    using A = MenuAction;
    using K = WindowKind;
    // Built once, on first use; later calls return this same vector. The rows are in top-to-bottom
    // menu order, and PictureCommands takes the nearest level-1 row above a row as its menu.
    // Moving a row past another level-1 row therefore changes whether it counts as a Help window.
    static const std::vector<MenuEntry> table = {
        {1, "mnuFile", "&File", A::Submenu, {}},
        {2, "mnuCopyPictureItem", "&Copy Picture", A::CopyPicture, {}, K::None, nullptr, QKeySequence("Ctrl+Shift+C")},
        {2, "mnuSavePictureItem", "Save Picture &As...", A::SavePicture, {}, K::None, nullptr, QKeySequence("Ctrl+S")},
        {2, "mnuPrintItem", "&Print...", A::PrintPicture, {}, K::None, nullptr, QKeySequence("Ctrl+P")},
        // A caption of "-" makes a separator bar.
        {2, "mnuFileSeparator", "-", A::Nothing, {}},
        {2, "mnuExitItem", "E&xit", A::Exit, {}},
        {1, "mnuPsychophysicsItem", "&Psychophysics", A::Submenu, {}},
        {2, "mnuLinInterpItem", "Linear I&nterpolation Calculator", A::Toggle, "frmLinInterp", K::Child,
         make<FrmLinInterp>},
        {2, "mnuSTDBasicItem", "Basic &Signal Detection Theory", A::Toggle, "frmSTDBasic", K::Child, make<FrmSTDBasic>},
        {2, "mnuPsychLawsItem", "Psychophysical Laws", A::Toggle, "frmPsychLaws", K::Child, make<FrmPsychLaws>},
        {1, "mnuVision", "&Vision", A::Submenu, {}},
        {2, "mnuPhysicsVision", "&Physics and Anatomy of Vision", A::Submenu, {}},
        {3, "mnuLightItem", "&Basics of Light", A::Toggle, "frmBasicLight", K::Child, make<FrmBasicLight>},
        {2, "mnuFundVision", "Fundamental &Limits of Visual Functioning", A::Submenu, {}},
        {3, "mnuLandoldCitem", "&Landolt C", A::Open, "frmLandC", K::Child, make<FrmLandC>},
        {3, "mnuBallisticItem", "&Ballistic Saccades", A::Open, "frmBallistic", K::Child, make<FrmBallistic>},
        {2, "mnuForm", "&Form", A::Submenu, {}},
        {3, "mnuObserveSimConItem", "&Observe Simultaneous Contrast", A::Toggle, "frmSimulContrast", K::Child,
         make<FrmSimulContrast>},
        {3, "mnuTrySimConItem", "Try &Simultaneous Contrast", A::Toggle, "frmSimCon1", K::Child, make<FrmSimCon1>},
        {3, "mnuMachBandsItem", "&Mach Bands", A::Toggle, "frmMachBands", K::Child, make<FrmMachBands>},
        {3, "mnuFourieritem", "&Fourier Analysis", A::Open, "frmFourier", K::TopLevel, make<FrmFourier>},
        {3, "mnuMeasureConItem", "Measure Con&trast Sensitivity", A::Open, "frmContrast", K::TopLevel,
         make<FrmContrast>},
        {3, "mnuContrastItem", "&Contrast Sensitivity Function", A::Open, "frmCSF", K::TopLevel, make<FrmCSF>},
        {3, "mnuOneSFitem", "O&ne Spatial Frequency Channel?", A::Open, "frmSFChannel", K::TopLevel,
         make<FrmSFChannel>},
        {3, "mnuChannelsItem", "S&patial Frequency Channels", A::Open, "frmSFChannels", K::TopLevel,
         make<FrmSFChannels>},
        {2, "mnuChromatic", "&Chromatic Aspects of Vision", A::Submenu, {}},
        {3, "mnuMonoChromatItem", "&Monochormat", A::Open, "frmMonoChromat", K::TopLevel, make<FrmMonoChromat>},
        {3, "mnuDichromatsitem", "&Dichromats", A::Open, "frmDiChromat", K::TopLevel, make<FrmDiChromat>},
        {3, "mnuTrichromaticItem", "&Trichromatic Theory", A::Open, "frmTrichromatic", K::TopLevel,
         make<FrmTrichromatic>},
        {3, "mnuColorMixerItem", "&Color Mixer", A::Toggle, "frmColorMixer", K::Child, make<FrmColorMixer>},
        {3, "mnuOpponentitem", "Color &Opponent", A::Open, "frmColorOpponent", K::TopLevel, make<FrmColorOpponent>},
        {2, "mnuMotion", "&Motion Perception", A::Submenu, {}},
        {3, "mnuApparentMotionItem", "&Apparant Motion", A::Toggle, "frmAppMot", K::Child, make<FrmAppMot>},
        {3, "mnuSpiralitem", "&Spiral Aftereffect", A::Open, "frmMotAfter", K::TopLevel, make<FrmMotAfter>},
        {3, "mnuFrameitem", "&Frame of Reference", A::Open, "frmFrame", K::TopLevel, make<FrmFrame>},
        {3, "frmStructMotionitem", "S&tructure from Motion", A::Open, "frmStructFromMotion", K::TopLevel,
         make<FrmStructFromMotion>},
        {2, "mnuThirdDim", "The &Third Dimention", A::Submenu, {}},
        {3, "mnuMotioninDepthitem", "&Motion in Depth", A::Open, "frmMotionInDepth", K::TopLevel,
         make<FrmMotionInDepth>},
        {3, "mnuRDSitem", "&Random Dot Stereogram", A::Open, "frmRDS", K::TopLevel, make<FrmRDS>},
        {2, "mnuConstancy", "Constancy and &Illusions", A::Nothing, {}},
        {1, "mnuAudition", "&Audition", A::Nothing, {}},
        {1, "mnuOtherSenses", "&Other Senses", A::Nothing, {}},
        {1, "mnuInteraction", "&Interaction of Senses", A::Nothing, {}},
        {1, "mnuDevelopment", "Perceptual &Development", A::Nothing, {}},
        {1, "mnuHelp", "&Help", A::Submenu, {}},
        {2, "mnuGuideItem", "&Guide", A::Guide, {}, K::None, nullptr, QKeySequence(Qt::Key_F1)},
        {2, "mnuAboutItem", "About Lumivara", A::Open, "frmAbout", K::TopLevel, make<FrmAbout>},
    };
    // Returned by reference, so callers read the static rows directly and never get a copy of the
    // table.
    return table;
}

// A row qualifies by having a factory, whatever its action, so both Open and Toggle rows are
// included while Submenu, Guide and Nothing rows are not. With the table as it stands, the first
// result is the linear interpolation row and the last is the About row.
std::vector<const MenuEntry *> windowCommands()
{
    std::vector<const MenuEntry *> rows;
    for (const MenuEntry &entry : menuTable()) {
        // The factory pointer is the test, not the window name or the kind.
        if (entry.create)
            rows.push_back(&entry);
    }
    return rows;
}

// Linear search in which the first match wins. Names compare exactly and case-sensitively, so
// "frmcolormixer" finds nothing. Every row with a factory has a non-empty window name, so an empty
// name also returns nullptr.
const MenuEntry *findWindow(const QString &window)
{
    for (const MenuEntry &entry : menuTable()) {
        // Checking create first keeps rows with no window from matching.
        if (entry.create && entry.window == window)
            return &entry;
    }
    return nullptr;
}

} // namespace shell
