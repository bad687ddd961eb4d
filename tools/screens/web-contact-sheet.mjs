// Draws the main screens in the four languages and both themes, and the first start's language
// choice in both themes, twice, by the desktop game and by the web game in Chromium, lays each
// pair side by side on one sheet, and says for each how many pixels differ and what the layout
// check finds on the web drawing.
//   node tools/screens/web-contact-sheet.mjs OUT.png   (tools/screens/web-contact-sheet builds first)
// Exits 1 when a pair differs beyond the tolerance or the layout check finds something.
import {execFileSync} from 'node:child_process';
import {mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {dirname, join} from 'node:path';

import {launchBrowser} from '../../tests/web/support/browser.mjs';
import {
  desktopScreen, differingShare, kLanguageChoice, kLanguages, kLayoutTolerance, kMainScreens, webScreen,
} from '../../tests/web/support/screens.mjs';
import {Service} from '../../tests/web/support/service.mjs';

const out = process.argv[2];
const shots = out.replace(/\.png$/, '');
rmSync(shots, {recursive: true, force: true});
mkdirSync(shots, {recursive: true});
const service = await Service.start();
const browser = await launchBrowser();
const tiles = [];
let faults = 0;
try {
  // A row of the sheet for each screen, its four languages by day and then by night; the
  // language choice, the same in every language, last, once in each theme.
  for (const screen of [...kMainScreens, kLanguageChoice]) {
    for (const night of [false, true]) {
      for (const language of screen === kLanguageChoice ? kLanguages.slice(0, 1) : kLanguages) {
        const name = `${screen}${screen === kLanguageChoice ? '' : `@${language}`}${night ? ':night' : ''}`;
        const file = join(shots, name.replace(/[:@]/g, '_'));
        const desktop = desktopScreen(screen, language, night, service.url);
        const web = await webScreen(browser, service.url, screen, language, night);
        writeFileSync(`${file}-desktop.png`, desktop);
        writeFileSync(`${file}-web.png`, web.png);
        const share = await differingShare(browser, desktop, web.png);
        const fine = share <= kLayoutTolerance && web.layout === '';
        faults += fine ? 0 : 1;
        console.log(`${fine ? 'ok  ' : 'FAIL'} ${name.padEnd(28)} ${(100 * share).toFixed(2).padStart(6)} % of pixels differ` +
                    (web.layout ? `; layout: ${web.layout.trim().replace(/\n/g, '; ')}` : ''));
        // The pair as one tile: desktop left, web right.
        execFileSync('convert', [`${file}-desktop.png`, `${file}-web.png`, '+append', `${file}.png`]);
        tiles.push('-label', `${name} ${(100 * share).toFixed(1)} %`, `${file}.png`);
      }
    }
  }
} finally {
  await browser.close();
  await service.stop();
}
mkdirSync(dirname(out), {recursive: true});
execFileSync('montage', [...tiles, '-tile', `${2 * kLanguages.length}x`, '-geometry', '440x+6+6', '-font', 'DejaVu-Sans',
                         '-pointsize', '14', '-background', '#808080', out]);
console.log(`web-contact-sheet: ${kMainScreens.length} screens x 2 themes x ${kLanguages.length} languages and the ` +
            `language choice in both themes, desktop | web -> ${out} (pairs in ${shots}/)`);
process.exit(faults ? 1 : 0);
