// What the tests of one file share: a glimbo-service and a browser, started before the first
// test and stopped after the last.
import {after, before} from 'node:test';

import {launchBrowser} from './browser.mjs';
import {Service} from './service.mjs';

export function sharedServiceAndBrowser(serviceOptions) {
  const shared = {service: null, browser: null};
  before(async () => {
    shared.service = await Service.start(serviceOptions);
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.service?.stop();
  });
  return shared;
}
