#pragma once
// How the controls are drawn: in the application's own style, with the
// scroll bars drawn once per look (size, thumb, state, colours, pixel
// ratio) and copied from then on. A scroll bar is drawn afresh each time
// its thumb moves, and Qt's raster engine hands any fill of more than about
// a hundred spans (a gradient or an outline down a tall bar) to its thread
// pool and waits for it; on a busy machine that hand-over cost far more
// than the drawing, most of a millisecond for a Fourier harmonic's bar.
// A new look is drawn in strips a few dozen rows high, which the engine
// fills on the spot; copying a known one is a block copy. The pixels are
// the style's own: the sixteen bars that "Show Alone" sets to zero are one
// picture copied sixteen times.

namespace forms {

// Makes the application's style draw so; done by the first control made,
// so no program has to remember it. Asking again changes nothing.
void installControlStyle();

} // namespace forms
