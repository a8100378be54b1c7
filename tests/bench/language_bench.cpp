// Opening a dialog with a language file that lists many further languages, of which the brand chooses the last.
#include "foundation/folders.h"
#include "foundation/profile.h"
#include "foundation/text.h"
#include "resources/resource.h"
#include "simulator/host/driven_host.h"
#include "tests/bench/bench.h"

namespace
{
double SecondsToOpen(int languages)
{
    sim::DrivenHost host;
    host.installation.ListLanguages(languages);
    const std::string brand = g_WindowsFolder + "VARODORU.INI";
    ProfileFile(brand).WriteString("General", "Lang", Format("L%d", languages));
    const ScopeExit removeBrand([&] { DeleteFileA(brand.c_str()); });
    host.Dll();
    return bench::Seconds([&] {
        const driver::RunningCall command = host.Start(Backup2Command::HDDialog, Backup2HDData{.span = {}});
        const driver::Window dialog = driver::WaitForWindowWith(IDC_CAMERA_LIST);
        bench::Require(dialog.Text() == Format("Backup %d", languages), "the last listed language is chosen");
        dialog[IDCANCEL].Click();
        command.Result();
    });
}
} // namespace

BENCH(ListedLanguagesGrowLinearly)
{
    constexpr int kRuns = 3;
    const double few = bench::Best(kRuns, [] { return SecondsToOpen(100); });
    const double many = bench::Best(kRuns, [] { return SecondsToOpen(1'000); });
    bench::CheckRatio("opening the hard-disk dialog with 1,000 listed languages against 100", many, few, 12);
}
