// The web game draws the main screens as the desktop game does: each screen in each language
// and both themes, played to in Chromium and drawn headless by the desktop game, differs in
// few pixels (the confetti's flight, the anti-aliasing of text), and the layout check finds
// nothing on the web drawing. tools/screens/web-contact-sheet lays every pair side by side.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {chromiumProgram, serviceProgram, skipWithout, webSite} from './support/paths.mjs';
import {desktopGame, desktopScreen, differingShare, kLanguages, kLayoutTolerance, webScreen} from './support/screens.mjs';
import {sharedServiceAndBrowser} from './support/shared.mjs';

skipWithout(chromiumProgram, serviceProgram, `${webSite}/index.html`, desktopGame || 'the desktop game');

const shared = sharedServiceAndBrowser();

// Every language on a busy screen by day, and on the menu by night.
const kPairs = kLanguages.flatMap((language) => [['game', language, false], ['menu', language, true]]);

for (const [screen, language, night] of kPairs) {
  test(`${screen} in ${language} by ${night ? 'night' : 'day'}`, async () => {
    const desktop = desktopScreen(screen, language, night, shared.service.url);
    const web = await webScreen(shared.browser, shared.service.url, screen, language, night);
    assert.equal(web.layout, '', 'the layout check on the web drawing');
    const share = await differingShare(shared.browser, desktop, web.png);
    assert.ok(share <= kLayoutTolerance, `${(100 * share).toFixed(2)} % of the pixels differ`);
  });
}
