// A page that draws one of the screens `glimbo --screenshot --screen` draws (the "screen" of its
// config.json): a fresh game of its own, played up to the screen by the desktop's own script and
// standing still there.
import {openPage} from './browser.mjs';
import {kLoadLimitMs} from './pageState.mjs';

// A page of a context of its own on `browser`, whose config.json asks for the screen; resolves
// once the screen is drawn with all its pictures or the page failed. Closing the page closes
// its context.
export async function openChosenScreen(browser, serviceUrl, screen, viewport) {
  const context = await browser.createBrowserContext();
  const page = await openPage(context, viewport);
  page.close = () => context.close();
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === '/config.json') {
      request.respond({status: 200, contentType: 'application/json', body: JSON.stringify({screen})});
    } else {
      request.continue();
    }
  });
  await page.goto(serviceUrl);
  await page.waitForFunction(
      () => performance.getEntriesByName('glimbo-screen-ready').length > 0 || !document.getElementById('failure').hidden,
      {timeout: kLoadLimitMs, polling: 100});
  return page;
}

