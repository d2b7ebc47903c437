// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class pimoApp;

// The teacher's work plans on a pupil's computer: "&Mein Plan..." in the "=" menu, and "Dein Plan" at
// start after "Wer übt heute?" when a plan is current. Both read what the upload's thread last fetched, so
// they work without the network; a click on an item starts its series, and the window comes back after
// it with the new count.
class PlanCommands
{
public:
    explicit PlanCommands(pimoApp &app);

    // At start: "Dein Plan" when a plan of the class is current; nothing otherwise.
    void ShowAtStart();
    // The upload's thread has just written the class's plans. A computer's first start has none at start:
    // "Dein Plan" then comes as soon as they are here, unless it was shown in this run already. Never over
    // a series or a question: then once the command that opened it is done.
    void PlansFetched();
    // After every command.
    void CommandDone();

private:
    void CmMyPlan();
    void ShowSoon();
    void ShowWhenItFits();
    // Shows the current plans until the child closes the window; false when there was none to show.
    bool Show();

    pimoApp &App;
    bool ShownThisRun = false;
    // Fetched plans not looked at yet, because something else was open.
    bool Waiting = false;
};
